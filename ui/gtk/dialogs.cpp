// Message boxes, the save and print dialogs, printing, opening documents and
// snapshots.
#include <gtk/gtkunixprint.h>

#include "../render.h"
#include "peers.h"

namespace ui::gtkpeers {

int GtkBackend::MessageBox(const std::string& text, const std::string& caption, MsgKind k) {
    const GtkMessageType type = k == MsgKind::YesNoQuestion ? GTK_MESSAGE_QUESTION : k == MsgKind::Warning ? GTK_MESSAGE_WARNING
                              : k == MsgKind::Error ? GTK_MESSAGE_ERROR : GTK_MESSAGE_INFO;
    GtkWidget* d = gtk_message_dialog_new(ActiveWindow(), GTK_DIALOG_MODAL, type,
                                          k == MsgKind::YesNoQuestion ? GTK_BUTTONS_YES_NO : GTK_BUTTONS_OK, "%s", text.c_str());
    gtk_window_set_title(GTK_WINDOW(d), caption.empty() ? "Tasmira" : caption.c_str());
    const int r = gtk_dialog_run(GTK_DIALOG(d));
    gtk_widget_destroy(d);
    if (k == MsgKind::YesNoQuestion) return r == GTK_RESPONSE_YES ? mr::Yes : mr::No;
    return mr::Ok;
}

std::optional<std::string> GtkBackend::SaveDialog(const SaveOptions& o) {
    GtkWidget* d = gtk_file_chooser_dialog_new(o.title.empty() ? "Guardar" : o.title.c_str(), ActiveWindow(),
                                               GTK_FILE_CHOOSER_ACTION_SAVE, "_Cancelar", GTK_RESPONSE_CANCEL, "_Guardar",
                                               GTK_RESPONSE_ACCEPT, nullptr);
    GtkFileChooser* fc = GTK_FILE_CHOOSER(d);
    gtk_file_chooser_set_do_overwrite_confirmation(fc, o.confirmReplace);
    std::string name = o.fileName;
    if (!name.empty() && !o.defaultExt.empty() && name.find('.') == std::string::npos) name += "." + o.defaultExt;
    if (!name.empty()) gtk_file_chooser_set_current_name(fc, name.c_str());
    if (!o.filter.empty()) {
        GtkFileFilter* f = gtk_file_filter_new();
        gtk_file_filter_add_pattern(f, o.filter.c_str());
        gtk_file_filter_set_name(f, o.filter.c_str());
        gtk_file_chooser_add_filter(fc, f);
    }
    std::optional<std::string> out;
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
    GtkWidget* d = gtk_print_unix_dialog_new("Imprimir", ActiveWindow());
    if (printSettings_) gtk_print_unix_dialog_set_settings(GTK_PRINT_UNIX_DIALOG(d), printSettings_);
    const int r = gtk_dialog_run(GTK_DIALOG(d));
    bool ok = false;
    if (r == GTK_RESPONSE_OK) {
        if (printSettings_) g_object_unref(printSettings_);
        printSettings_ = gtk_print_unix_dialog_get_settings(GTK_PRINT_UNIX_DIALOG(d));
        if (pageSetup_) g_object_unref(pageSetup_);
        pageSetup_ = gtk_print_unix_dialog_get_page_setup(GTK_PRINT_UNIX_DIALOG(d));
        if (pageSetup_) g_object_ref(pageSetup_);
        ok = true;
    }
    gtk_widget_destroy(d);
    return ok;
}

bool GtkBackend::PrintPages(const PrintJob& job) {
    GtkPrintOperation* op = gtk_print_operation_new();
    if (printSettings_) gtk_print_operation_set_print_settings(op, printSettings_);
    GtkPageSetup* ps = pageSetup_ ? gtk_page_setup_copy(pageSetup_) : gtk_page_setup_new();
    gtk_page_setup_set_orientation(ps, job.orientation == Orientation::Landscape ? GTK_PAGE_ORIENTATION_LANDSCAPE
                                                                                 : GTK_PAGE_ORIENTATION_PORTRAIT);
    gtk_print_operation_set_default_page_setup(op, ps);
    g_object_unref(ps);
    gtk_print_operation_set_job_name(op, job.title.c_str());
    gtk_print_operation_set_n_pages(op, static_cast<int>(job.pages.size()));
    gtk_print_operation_set_unit(op, GTK_UNIT_POINTS);
    gtk_print_operation_set_use_full_page(op, TRUE);
    g_signal_connect(op, "draw-page", G_CALLBACK(+[](GtkPrintOperation*, GtkPrintContext* ctx, gint n, gpointer d) {
        const auto* j = static_cast<const PrintJob*>(d);
        if (n < 0 || static_cast<std::size_t>(n) >= j->pages.size()) return;
        cairo_t* cr = gtk_print_context_get_cairo_context(ctx);
        cairo_scale(cr, 72.0 / j->dpi, 72.0 / j->dpi);
        cairo_set_source_surface(cr, j->pages[static_cast<std::size_t>(n)], 0, 0);
        cairo_paint(cr);
    }), const_cast<PrintJob*>(&job));
    GError* err = nullptr;
    const GtkPrintOperationResult r = gtk_print_operation_run(op, GTK_PRINT_OPERATION_ACTION_PRINT, ActiveWindow(), &err);
    if (err) g_error_free(err);
    g_object_unref(op);
    return r == GTK_PRINT_OPERATION_RESULT_APPLY;
}

bool GtkBackend::OpenDocument(const std::string& what) {
    // Web addresses as they are; anything else is a file of ours, opened by its
    // absolute path turned into a file URI (never through a shell).
    std::string uri;
    const auto colon = what.find("://");
    if (colon != std::string::npos) {
        const std::string scheme = what.substr(0, colon);
        if (scheme != "http" && scheme != "https" && scheme != "file") return false;
        uri = what;
    } else if (what.rfind("www.", 0) == 0) {
        uri = "http://" + what;
    } else {
        gchar* abs = g_canonicalize_filename(what.c_str(), nullptr);
        gchar* u = g_filename_to_uri(abs, nullptr, nullptr);
        g_free(abs);
        if (!u) return false;
        uri = u;
        g_free(u);
    }
    GError* err = nullptr;
    const gboolean ok = gtk_show_uri_on_window(ActiveWindow(), uri.c_str(), GDK_CURRENT_TIME, &err);
    if (err) g_error_free(err);
    return ok;
}

bool GtkBackend::Snapshot(Form& f, const std::string& png) {
    auto it = forms_.find(&f);
    Bitmap b(f.Width, f.Height);
    if (b.Empty()) return false;
    if (it != forms_.end() && it->second.root && gtk_widget_get_realized(it->second.root->w) && f.Visible) {
        // Sizes changed since the last frame are laid out before drawing.
        Update(f);
        gtk_container_check_resize(GTK_CONTAINER(it->second.win));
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

}  // namespace ui::gtkpeers
