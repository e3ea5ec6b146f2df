// Real GTK widgets for buttons, radio buttons, edit boxes, scroll bars,
// progress bars and combo boxes.
#include <cmath>

#include "peers.h"

namespace ui::gtkpeers {

namespace {

// Forwards a native button press as a Click at the control's centre. The guard is raised by
// SyncNative while it writes to the widget, so changes the program makes are not echoed back as
// user events. Each forwarded event is followed by the backend's AfterEvent.
void OnClicked(GtkButton*, gpointer d) {
    auto* p = static_cast<Peer*>(d);
    if (p->guard) return;
    p->ctl->Click({p->ctl->Width / 2, p->ctl->Height / 2});
    p->be->AfterEvent();
}

// GTK emits "toggled" for the button turning on and for the one turning off in its group. Only the
// one turning on goes through, so one switch gives one Click, at {1, 1} inside the control.
void OnToggled(GtkToggleButton* b, gpointer d) {
    auto* p = static_cast<Peer*>(d);
    if (p->guard || !gtk_toggle_button_get_active(b)) return;
    p->ctl->Click({1, 1});
    p->be->AfterEvent();
}

// Start 0 and end -1 take the whole text, so the Edit always receives the full contents, not the
// change. gtk_editable_get_chars returns a new string, which is freed once SetText has it.
void OnEntryChanged(GtkEditable* e, gpointer d) {
    auto* p = static_cast<Peer*>(d);
    if (p->guard) return;
    auto* ed = static_cast<Edit*>(p->ctl);
    gchar* t = gtk_editable_get_chars(e, 0, -1);
    ed->SetText(t);
    g_free(t);
    p->be->AfterEvent();
}

// The caret at the end, nothing selected: text the program put in (a search
// started with the letter typed) is carried on, not replaced, by the next key.
void OnEntryFocus(GtkWidget* w, gpointer) { gtk_editable_set_position(GTK_EDITABLE(w), -1); }

// GTK holds the value as a double; it is rounded to the nearest integer (4.6 gives 5) before it
// becomes the ScrollBar's position.
void OnScrollValue(GtkRange* r, gpointer d) {
    auto* p = static_cast<Peer*>(d);
    if (p->guard) return;
    static_cast<ScrollBar*>(p->ctl)->SetPosition(static_cast<int>(std::lround(gtk_range_get_value(r))));
    p->be->AfterEvent();
}

// gtk_combo_box_get_active gives -1 when no list item is active; then Choose is skipped, but
// AfterEvent still runs.
void OnComboChanged(GtkComboBox* cb, gpointer d) {
    auto* p = static_cast<Peer*>(d);
    if (p->guard) return;
    const int i = gtk_combo_box_get_active(cb);
    if (i >= 0) static_cast<ComboBox*>(p->ctl)->Choose(i);
    p->be->AfterEvent();
}

// Shows the control's own cursor while the pointer is over the native widget, but only once the
// widget has a GdkWindow. Returning FALSE lets GTK go on handling the crossing.
gboolean OnEnterNative(GtkWidget* w, GdkEventCrossing*, gpointer d) {
    auto* p = static_cast<Peer*>(d);
    if (GdkWindow* gw = gtk_widget_get_window(w)) gdk_window_set_cursor(gw, CursorFor(p->ctl->cursor));
    return FALSE;
}

}  // namespace

// Remembers what was last written to the combo widget, so SyncNative only rewrites it when the
// control changes. index starts at -2 and is reset to it whenever the list is rebuilt, so the next
// sync sets the active item again for an ItemIndex of -1 or above.
struct ComboPeer : Peer {
    std::vector<std::string> items;
    int index = -2;
    std::string text;
};

// Builds the GTK widget that matches the control's dynamic type, connects its signals to the peer,
// and hands the peer to peers_ keyed by the control. Any other kind gets no peer and nullptr. The
// signal data pointers stay valid after the move, because the unique_ptr moves the owner, not the
// Peer.
Peer* GtkBackend::MakeNative(Control& c, ContainerPeer& parent) {
    std::unique_ptr<Peer> p;
    GtkWidget* w = nullptr;
    // Combos are tested first because they need the larger ComboPeer. The entry is made read-only,
    // so only list items can be chosen. Its natural width request is lowered to four characters.
    if (auto* cb = dynamic_cast<ComboBox*>(&c)) {
        auto cp = std::make_unique<ComboPeer>();
        w = gtk_combo_box_text_new_with_entry();
        GtkWidget* entry = gtk_bin_get_child(GTK_BIN(w));
        gtk_editable_set_editable(GTK_EDITABLE(entry), FALSE);
        gtk_entry_set_width_chars(GTK_ENTRY(entry), 4);
        g_signal_connect(w, "changed", G_CALLBACK(OnComboChanged), cp.get());
        (void)cb;
        p = std::move(cp);
    } else {
        p = std::make_unique<Peer>();
        if (dynamic_cast<Button*>(&c)) {
            w = gtk_button_new_with_label(c.Caption.c_str());
            g_signal_connect(w, "clicked", G_CALLBACK(OnClicked), p.get());
            // A picture button with a non-empty glyph shows the image next to its label.
            // always_show_image keeps it visible even where settings hide button images.
            if (auto* pb = dynamic_cast<PictureButton*>(&c); pb && !pb->Glyph.Empty()) {
                gtk_button_set_image(GTK_BUTTON(w), gtk_image_new_from_surface(pb->Glyph.surface()));
                gtk_button_set_always_show_image(GTK_BUTTON(w), TRUE);
            }
        } else if (dynamic_cast<RadioButton*>(&c)) {
            // Radio buttons share one group per parent box. The map entry is a reference, so the
            // first button both reads and stores it. The weak pointer clears the entry when that
            // first widget is destroyed, so later buttons start a new group instead of joining a
            // dead widget.
            GtkRadioButton*& group = radioGroups_[parent.box];
            w = gtk_radio_button_new_with_label_from_widget(group, c.Caption.c_str());
            if (!group) {
                group = GTK_RADIO_BUTTON(w);
                g_object_add_weak_pointer(G_OBJECT(w), reinterpret_cast<gpointer*>(&group));
            }
            g_signal_connect(w, "toggled", G_CALLBACK(OnToggled), p.get());
        } else if (auto* e = dynamic_cast<Edit*>(&c)) {
            w = gtk_entry_new();
            gtk_entry_set_width_chars(GTK_ENTRY(w), 4);
            // A MaxLength of zero or less sets no limit.
            if (e->MaxLength > 0) gtk_entry_set_max_length(GTK_ENTRY(w), e->MaxLength);
            g_signal_connect(w, "changed", G_CALLBACK(OnEntryChanged), p.get());
            g_signal_connect_after(w, "grab-focus", G_CALLBACK(OnEntryFocus), nullptr);
        } else if (auto* sb = dynamic_cast<ScrollBar*>(&c)) {
            w = gtk_scrollbar_new(sb->Vertical ? GTK_ORIENTATION_VERTICAL : GTK_ORIENTATION_HORIZONTAL, nullptr);
            g_signal_connect(w, "value-changed", G_CALLBACK(OnScrollValue), p.get());
        } else if (dynamic_cast<ProgressBar*>(&c)) {
            w = gtk_progress_bar_new();
        } else {
            return nullptr;
        }
    }
    // Every widget is set up the same way from here on. ref_sink takes the floating reference, so
    // the widget outlives its removal from a container. The enter mask is needed for
    // "enter-notify-event" to be delivered at all.
    p->w = w;
    p->ctl = &c;
    p->be = this;
    g_object_ref_sink(w);
    g_object_set_data(G_OBJECT(w), "tasmira-control", &c);  // GTK's focus -> the form's
    gtk_widget_add_events(w, GDK_ENTER_NOTIFY_MASK);
    g_signal_connect(w, "enter-notify-event", G_CALLBACK(OnEnterNative), p.get());
    Peer* raw = p.get();
    c.peer = raw;
    peers_[&c] = std::move(p);
    return raw;
}

// The whole CSS text doubles as the cache key, so an unchanged font and colour costs no reload.
// Font pixels are computed at 96 per inch. Only buttons get a background colour;
// "background-image: none" stops the theme's image from hiding it.
void GtkBackend::SyncStyle(Peer& p) {
    Control& c = *p.ctl;
    const Font& f = c.font;
    std::string css = "* { font-family: \"" + f.name + "\"; font-size: " + std::to_string(static_cast<int>(FontPixels(f, 96))) +
                      "px; font-weight: " + (f.bold ? "bold" : "normal") + "; font-style: " + (f.italic ? "italic" : "normal") +
                      "; color: " + Css(f.color) + ";";
    if (!c.color.none && dynamic_cast<Button*>(&c)) css += " background-image: none; background-color: " + Css(c.color) + ";";
    css += " }";
    // The screens give buttons the classic compact look: the caption gets the
    // room, not the theme's padding.
    if (dynamic_cast<Button*>(&c)) css += " button { padding: 1px 4px; min-height: 0px; min-width: 0px; }";
    if (auto* pr = dynamic_cast<ProgressBar*>(&c)) {
        (void)pr;
        // The bar is four pixels shorter than the control and at least 4 px tall: Height 20 gives
        // 16px, Height 6 gives 4px.
        css += " progressbar trough, progressbar progress { min-height: " + std::to_string(std::max(4, c.Height - 4)) + "px; }";
    }
    if (css == p.styleKey) return;
    p.styleKey = css;
    // One provider per peer is added to the widget and to its direct child. Later calls only
    // reload its data.
    if (!p.css) {
        p.css = gtk_css_provider_new();
        gtk_style_context_add_provider(gtk_widget_get_style_context(p.w), GTK_STYLE_PROVIDER(p.css),
                                       GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
        // Children (a button's label, a combo's entry) follow the same style.
        if (GTK_IS_BIN(p.w))
            if (GtkWidget* ch = gtk_bin_get_child(GTK_BIN(p.w)))
                gtk_style_context_add_provider(gtk_widget_get_style_context(ch), GTK_STYLE_PROVIDER(p.css),
                                               GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    }
    gtk_css_provider_load_from_data(p.css, css.c_str(), -1, nullptr);
}

// Pushes the control's state into its widget. The style is synced first, then the guard stays up
// through every setter so the handlers above ignore the signals those setters cause. Each value is
// written only when it differs from the widget's.
void GtkBackend::SyncNative(Peer& p) {
    Control& c = *p.ctl;
    SyncStyle(p);
    p.guard = true;
    if (dynamic_cast<Button*>(&c) || dynamic_cast<RadioButton*>(&c)) {
        if (p.caption != c.Caption) {
            gtk_button_set_label(GTK_BUTTON(p.w), c.Caption.c_str());
            p.caption = c.Caption;
        }
        if (auto* r = dynamic_cast<RadioButton*>(&c); r && gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(p.w)) != r->Checked())
            gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(p.w), r->Checked());
    } else if (auto* e = dynamic_cast<Edit*>(&c)) {
        // The text is replaced, and the caret moved to the end, only when it differs. Otherwise
        // the user's caret and selection stay as they are.
        if (e->Text != gtk_entry_get_text(GTK_ENTRY(p.w))) {
            gtk_entry_set_text(GTK_ENTRY(p.w), e->Text.c_str());
            gtk_editable_set_position(GTK_EDITABLE(p.w), -1);
        }
        gtk_editable_set_editable(GTK_EDITABLE(p.w), !e->ReadOnly);
    } else if (auto* sb = dynamic_cast<ScrollBar*>(&c)) {
        // With a PageSize, upper is Max + 1 and GTK's top value is upper minus the page: Min 0,
        // Max 99, PageSize 10 give values 0 to 90. Without one, the page is 0 and the value
        // reaches Max. The large step is at least 1.
        GtkAdjustment* a = gtk_range_get_adjustment(GTK_RANGE(p.w));
        const double page = sb->PageSize > 0 ? sb->PageSize : 0;
        const double upper = sb->PageSize > 0 ? sb->Max + 1 : sb->Max;
        if (gtk_adjustment_get_lower(a) != sb->Min || gtk_adjustment_get_upper(a) != upper ||
            gtk_adjustment_get_page_size(a) != page || gtk_adjustment_get_value(a) != sb->Position)
            gtk_adjustment_configure(a, sb->Position, sb->Min, upper, sb->SmallChange, std::max(1, sb->LargeChange), page);
    } else if (auto* pb = dynamic_cast<ProgressBar*>(&c)) {
        // The span is at least 1, so Max <= Min does not divide by zero. Min 10, Max 60, Position
        // 35 gives 25 / 50 = 0.5, clamped to 0..1.
        const int span = std::max(1, pb->Max - pb->Min);
        const double fr = std::clamp(static_cast<double>(pb->Position - pb->Min) / span, 0.0, 1.0);
        if (gtk_progress_bar_get_fraction(GTK_PROGRESS_BAR(p.w)) != fr) gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(p.w), fr);
    } else if (auto* cb = dynamic_cast<ComboBox*>(&c)) {
        auto& cp = static_cast<ComboPeer&>(p);
        // Any difference rebuilds the whole list and resets the cached index, so the selection
        // below is applied again.
        if (cp.items != cb->Items) {
            gtk_combo_box_text_remove_all(GTK_COMBO_BOX_TEXT(p.w));
            for (auto& s : cb->Items) gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(p.w), s.c_str());
            cp.items = cb->Items;
            cp.index = -2;
        }
        if (cp.index != cb->ItemIndex || cp.text != cb->Text) {
            gtk_combo_box_set_active(GTK_COMBO_BOX(p.w), cb->ItemIndex);
            // With no item chosen, the entry shows the control's Text instead.
            if (cb->ItemIndex < 0) gtk_entry_set_text(GTK_ENTRY(gtk_bin_get_child(GTK_BIN(p.w))), cb->Text.c_str());
            cp.index = cb->ItemIndex;
            cp.text = cb->Text;
        }
    }
    p.guard = false;
}

}  // namespace ui::gtkpeers
