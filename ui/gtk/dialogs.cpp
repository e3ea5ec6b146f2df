// Message boxes, the save and print dialogs, printing, opening documents and
// snapshots.
#include <cairo-pdf.h>
#include <cairo-ps.h>
#include <gtk/gtkunixprint.h>

#include <algorithm>
#include <vector>

#include "../printer.h"
#include "../render.h"
#include "peers.h"

namespace ui::gtkpeers {

// Runs the platform's modal dialogs and its output to printers, the desktop and image files. Each
// dialog is built, run with gtk_dialog_run and destroyed before returning, so the result is known
// when the call ends. PrintDialog keeps the chosen printer, settings and page setup in members,
// and PrintPages prints with them, so it does nothing until a dialog has been accepted. Snapshot
// draws a form's widgets when they are on screen and otherwise renders it from the model, while
// SnapshotScreen grabs the whole screen.
int GtkBackend::MessageBox(const std::string& text, const std::string& caption, MsgKind k) {
    // Our own buttons and icon: stock buttons would follow the desktop's locale,
    // and message dialogs no longer show their icon.
    const char* icon = k == MsgKind::YesNoQuestion ? "dialog-question" : k == MsgKind::Warning ? "dialog-warning"
                     : k == MsgKind::Error ? "dialog-error" : "dialog-information";
    GtkWidget* d = gtk_dialog_new();
    gtk_window_set_transient_for(GTK_WINDOW(d), ActiveWindow());
    gtk_window_set_modal(GTK_WINDOW(d), TRUE);
    gtk_window_set_resizable(GTK_WINDOW(d), FALSE);
    // An empty caption falls back to the program's name.
    gtk_window_set_title(GTK_WINDOW(d), caption.empty() ? "Tasmira" : caption.c_str());
    GtkWidget* row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 16);
    gtk_container_set_border_width(GTK_CONTAINER(row), 12);
    gtk_box_pack_start(GTK_BOX(row), gtk_image_new_from_icon_name(icon, GTK_ICON_SIZE_DIALOG), FALSE, FALSE, 0);
    GtkWidget* label = gtk_label_new(text.c_str());
    gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
    gtk_label_set_max_width_chars(GTK_LABEL(label), 50);
    gtk_box_pack_start(GTK_BOX(row), label, TRUE, TRUE, 0);
    // The icon keeps its natural size and the wrapped label takes any extra width; the label wraps
    // at about 50 characters.
    gtk_box_pack_start(GTK_BOX(gtk_dialog_get_content_area(GTK_DIALOG(d))), row, TRUE, TRUE, 0);
    if (k == MsgKind::YesNoQuestion) {
        gtk_dialog_add_button(GTK_DIALOG(d), app_->YesCaption.c_str(), GTK_RESPONSE_YES);
        gtk_dialog_add_button(GTK_DIALOG(d), app_->NoCaption.c_str(), GTK_RESPONSE_NO);
        gtk_dialog_set_default_response(GTK_DIALOG(d), GTK_RESPONSE_YES);
    } else {
        // Every kind except the question has a single OK button.
        gtk_dialog_add_button(GTK_DIALOG(d), "OK", GTK_RESPONSE_OK);
        gtk_dialog_set_default_response(GTK_DIALOG(d), GTK_RESPONSE_OK);
    }
    // Only the content row is shown here; gtk_dialog_run shows the dialog itself.
    gtk_widget_show_all(row);
    GtkRequisition size;
    // Measured before showing, so the dialog can be placed centred in the work area instead of
    // wherever the window manager puts it.
    gtk_widget_get_preferred_size(d, nullptr, &size);
    const GdkRectangle g = Workarea();
    const Point at = CentredWindowOrigin(Rect::Bounds(g.x, g.y, g.width, g.height), size.width, size.height);
    gtk_window_move(GTK_WINDOW(d), at.x, at.y);
    const int r = gtk_dialog_run(GTK_DIALOG(d));
    gtk_widget_destroy(d);
    // Closing the window, or any answer other than Yes, counts as No; the other kinds always
    // return Ok.
    if (k == MsgKind::YesNoQuestion) return r == GTK_RESPONSE_YES ? mr::Yes : mr::No;
    return mr::Ok;
}

std::optional<std::string> GtkBackend::SaveDialog(const SaveOptions& o) {
    // A backend may run without its application (its own tests): Castilian then.
    const char* guardar = app_ ? app_->SaveCaption.c_str() : "Guardar";
    const char* cancelar = app_ ? app_->CancelCaption.c_str() : "Cancelar";
    // An empty title uses the save caption; buttons and title are in the application's language.
    GtkWidget* d = gtk_file_chooser_dialog_new(o.title.empty() ? guardar : o.title.c_str(), ActiveWindow(),
                                               GTK_FILE_CHOOSER_ACTION_SAVE, cancelar, GTK_RESPONSE_CANCEL, guardar,
                                               GTK_RESPONSE_ACCEPT, nullptr);
    GtkFileChooser* fc = GTK_FILE_CHOOSER(d);
    gtk_file_chooser_set_do_overwrite_confirmation(fc, o.confirmReplace);
    // The user's documents (or home) folder, never the program's own, where
    // the data files live.
    const char* docs = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
    gtk_file_chooser_set_current_folder(fc, docs && g_file_test(docs, G_FILE_TEST_IS_DIR) ? docs : g_get_home_dir());
    std::string name = o.fileName;
    // The default extension is added only to a name with no dot: "informe" with "pdf" becomes
    // "informe.pdf", while "a.txt" is kept as it is.
    if (!name.empty() && !o.defaultExt.empty() && name.find('.') == std::string::npos) name += "." + o.defaultExt;
    if (!name.empty()) gtk_file_chooser_set_current_name(fc, name.c_str());
    if (!o.filter.empty()) {
        GtkFileFilter* f = gtk_file_filter_new();
        // One filter, whose pattern is also its visible name, so the chooser lists only matching
        // files.
        gtk_file_filter_add_pattern(f, o.filter.c_str());
        gtk_file_filter_set_name(f, o.filter.c_str());
        gtk_file_chooser_add_filter(fc, f);
    }
    std::optional<std::string> out;
    // Returns nullopt when the dialog is cancelled, and also when it is accepted but the chooser
    // gives no local file name.
    if (gtk_dialog_run(GTK_DIALOG(d)) == GTK_RESPONSE_ACCEPT) {
        if (gchar* fn = gtk_file_chooser_get_filename(fc)) {
            out = fn;
            g_free(fn);
        }
    }
    gtk_widget_destroy(d);
    return out;
}

bool GtkBackend::PrintDialog() {
    GtkWidget* d = gtk_print_unix_dialog_new(app_ ? app_->PrintCaption.c_str() : "Imprimir", ActiveWindow());
    // The settings are made once and then replaced by each accepted dialog's, so the next dialog
    // reopens with the last choices.
    if (!printSettings_) {
        // "Print to File" proposes the working directory when the desktop has no
        // documents folder, and ours is the program's own, read-only once installed.
        printSettings_ = gtk_print_settings_new();
        const char* docs = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
        gtk_print_settings_set(printSettings_, GTK_PRINT_SETTINGS_OUTPUT_DIR,
                               docs && g_file_test(docs, G_FILE_TEST_IS_DIR) ? docs : g_get_home_dir());
        gtk_print_settings_set(printSettings_, GTK_PRINT_SETTINGS_OUTPUT_BASENAME, "informe");
    }
    gtk_print_unix_dialog_set_settings(GTK_PRINT_UNIX_DIALOG(d), printSettings_);
    gtk_print_unix_dialog_set_manual_capabilities(
        GTK_PRINT_UNIX_DIALOG(d), static_cast<GtkPrintCapabilities>(GTK_PRINT_CAPABILITY_GENERATE_PDF));
    const int r = gtk_dialog_run(GTK_DIALOG(d));
    bool ok = false;
    GtkPrinter* chosen = gtk_print_unix_dialog_get_selected_printer(GTK_PRINT_UNIX_DIALOG(d));
    // A cancel, or an OK with no printer chosen, leaves the previous printer and settings in
    // place.
    if (r == GTK_RESPONSE_OK && chosen) {
        g_object_unref(printSettings_);
        // get_settings hands over a new reference, so the old settings are released first; the
        // page setup is not handed over, hence the explicit ref.
        printSettings_ = gtk_print_unix_dialog_get_settings(GTK_PRINT_UNIX_DIALOG(d));
        if (pageSetup_) g_object_unref(pageSetup_);
        pageSetup_ = gtk_print_unix_dialog_get_page_setup(GTK_PRINT_UNIX_DIALOG(d));
        if (pageSetup_) g_object_ref(pageSetup_);
        if (printer_) g_object_unref(printer_);
        printer_ = GTK_PRINTER(g_object_ref(chosen));
        ok = true;
    }
    gtk_widget_destroy(d);
    return ok;
}

bool GtkBackend::PrintPages(const PrintJob& job) {
    // The job goes straight to the printer chosen in the dialog. A print
    // operation would look the printer up again by name and can wait forever
    // for a print system that never answers; "Print to File" is a printer like
    // any other here, so the file holds exactly what a printer would receive.
    if (!printer_ || job.pages.empty()) return false;
    GtkPageSetup* ps = pageSetup_ ? gtk_page_setup_copy(pageSetup_) : gtk_page_setup_new();
    // The job's orientation overrides the one chosen in the dialog, for both the page setup and
    // the settings.
    gtk_page_setup_set_orientation(ps, job.orientation == Orientation::Landscape ? GTK_PAGE_ORIENTATION_LANDSCAPE
                                                                                 : GTK_PAGE_ORIENTATION_PORTRAIT);
    GtkPrintSettings* settings = gtk_print_settings_copy(printSettings_);
    gtk_print_settings_set_orientation(settings, gtk_page_setup_get_orientation(ps));
    GtkPrintJob* pj = gtk_print_job_new(job.title.c_str(), printer_, settings, ps);
    g_object_unref(settings);
    GError* err = nullptr;
    cairo_surface_t* surface = gtk_print_job_get_surface(pj, &err);
    bool ok = surface && !err;
    if (ok) {
        const double w = gtk_page_setup_get_paper_width(ps, GTK_UNIT_POINTS);
        const double h = gtk_page_setup_get_paper_height(ps, GTK_UNIT_POINTS);
        const bool landscape = gtk_page_setup_get_orientation(ps) == GTK_PAGE_ORIENTATION_LANDSCAPE;
        const cairo_surface_type_t type = cairo_surface_get_type(surface);
        // The pages the dialog asked for (all of them unless a range was typed).
        std::vector<bool> pedida(job.pages.size(), gtk_print_job_get_pages(pj) != GTK_PRINT_PAGES_RANGES);
        int nRangos = 0;
        const GtkPageRange* rangos = gtk_print_job_get_page_ranges(pj, &nRangos);
        for (int i = 0; rangos && i < nRangos; ++i)
            for (int n = std::max(0, rangos[i].start); n <= rangos[i].end && n < static_cast<int>(pedida.size()); ++n)
                pedida[static_cast<std::size_t>(n)] = true;
        for (std::size_t n = 0; n < job.pages.size(); ++n) {
            if (!pedida[n]) continue;
            cairo_surface_t* page = job.pages[n];
            // PDF and PostScript surfaces take the size and orientation for the next page, so they
            // are set before each page is drawn.
            if (type == CAIRO_SURFACE_TYPE_PDF) {
                cairo_pdf_surface_set_size(surface, w, h);
            } else if (type == CAIRO_SURFACE_TYPE_PS) {
                cairo_ps_surface_set_size(surface, w, h);
                cairo_ps_surface_dsc_begin_page_setup(surface);
                cairo_ps_surface_dsc_comment(surface, landscape ? "%%PageOrientation: Landscape"
                                                                : "%%PageOrientation: Portrait");
            }
            cairo_t* cr = cairo_create(surface);
            PaintPage(cr, job, page);
            cairo_destroy(cr);
        }
        // Finishing flushes the output; a failure shows only in the status afterwards.
        cairo_surface_finish(surface);
        ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    }
    g_object_unref(ps);
    if (err) g_error_free(err);
    if (!ok) {
        g_object_unref(pj);
        return false;
    }
    // Sending is asynchronous; the report waits for the print system's answer.
    struct Envio {
        bool terminado = false, bien = false;
    } envio;
    gtk_print_job_send(
        pj,
        +[](GtkPrintJob*, gpointer data, const GError* e) {
            auto* s = static_cast<Envio*>(data);
            s->terminado = true;
            s->bien = e == nullptr;
        },
        &envio, nullptr);
    while (!envio.terminado) gtk_main_iteration();
    g_object_unref(pj);
    return envio.bien;
}

bool GtkBackend::OpenDocument(const std::string& what) {
    // Web addresses as they are; anything else is a file of ours, opened by its
    // absolute path turned into a file URI (never through a shell).
    std::string uri;
    // A scheme other than http, https or file is refused.
    const auto colon = what.find("://");
    if (colon != std::string::npos) {
        const std::string scheme = what.substr(0, colon);
        if (scheme != "http" && scheme != "https" && scheme != "file") return false;
        uri = what;
    } else if (what.rfind("www.", 0) == 0) {
        uri = "http://" + what;
    } else {
        // A relative path is resolved from the current directory before being made into a file
        // URI; a name that cannot be converted returns false.
        gchar* abs = g_canonicalize_filename(what.c_str(), nullptr);
        gchar* u = g_filename_to_uri(abs, nullptr, nullptr);
        g_free(abs);
        if (!u) return false;
        uri = u;
        g_free(u);
    }
    GError* err = nullptr;
    // The error is released because success is already in the return value.
    const gboolean ok = gtk_show_uri_on_window(ActiveWindow(), uri.c_str(), GDK_CURRENT_TIME, &err);
    if (err) g_error_free(err);
    return ok;
}

bool GtkBackend::Snapshot(Form& f, const std::string& png) {
    auto it = forms_.find(&f);
    Bitmap b(f.Width, f.Height);
    // Fails when the form-sized bitmap could not be made.
    if (b.Empty()) return false;
    // Only a visible form whose widgets are realized is drawn from GTK; any other is painted from
    // the model by RenderForm at the same size.
    if (it != forms_.end() && it->second.root && gtk_widget_get_realized(it->second.root->w) && f.Visible) {
        // Sizes changed since the last frame are laid out before drawing.
        Update(f);
        gtk_container_check_resize(GTK_CONTAINER(it->second.win));
        // Runs the pending resize and redraw work, so gtk_widget_draw sees the new layout.
        ProcessMessages();
        cairo_t* cr = cairo_create(b.surface());
        gtk_widget_draw(it->second.root->w, cr);
        cairo_destroy(cr);
    } else {
        Canvas c = b.GetCanvas();
        RenderForm(f, c);
    }
    return b.SaveToPng(png);
}

bool GtkBackend::SnapshotScreen(const std::string& png) {
    // Visible forms are brought up to date and the display is synced so the screen holds their
    // latest frames before the capture.
    if (app_)
        for (Form* f : app_->Forms())
            if (f->Visible) Update(*f);
    ProcessMessages();
    gdk_display_sync(gdk_display_get_default());
    GdkWindow* root = gdk_get_default_root_window();
    if (!root) return false;
    // Captures the whole root window at its full size; a failed capture or save returns false.
    GdkPixbuf* pb = gdk_pixbuf_get_from_window(root, 0, 0, gdk_window_get_width(root), gdk_window_get_height(root));
    if (!pb) return false;
    const bool ok = gdk_pixbuf_save(pb, png.c_str(), "png", nullptr, nullptr);
    g_object_unref(pb);
    return ok;
}

bool GtkBackend::NaturalSize(Control& c, int& w, int& h) {
    auto it = peers_.find(&c);
    if (it == peers_.end() || !it->second->w) return false;
    // The minimum: what the caption and the theme's padding need, no more.
    int nat = 0;
    // w and h receive the minimum sizes; the natural size is read into nat and not used. Returns
    // false when the control has no peer or no widget.
    gtk_widget_get_preferred_width(it->second->w, &w, &nat);
    gtk_widget_get_preferred_height(it->second->w, &h, &nat);
    return true;
}

}  // namespace ui::gtkpeers
