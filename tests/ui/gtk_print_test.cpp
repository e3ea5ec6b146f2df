// Printing through GTK's own print dialog on a machine with no printer: the
// dialog still offers "Print to File", and the file holds the report's pages.
#include <gtest/gtest.h>

#include <cairo.h>
#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "ui/backend.h"
#include "ui/gtk/gtk_backend.h"

namespace {

// Depth-first search for the first widget of type tipo, starting with w itself. It stops as soon
// as hallado is set. gtk_container_forall also visits a container's internal children.
void Buscar(GtkWidget* w, GType tipo, GtkWidget*& hallado) {
    if (hallado) return;
    if (G_TYPE_CHECK_INSTANCE_TYPE(w, tipo)) {
        hallado = w;
        return;
    }
    if (!GTK_IS_CONTAINER(w)) return;
    // The C callback takes a single pointer, so the type and the result slot travel together in
    // one pair; the unary + turns the captureless lambda into a plain function pointer.
    std::pair<GType, GtkWidget**> busqueda(tipo, &hallado);
    gtk_container_forall(GTK_CONTAINER(w), +[](GtkWidget* c, gpointer d) {
        auto* p = static_cast<std::pair<GType, GtkWidget**>*>(d);
        Buscar(c, p->first, *p->second);
    }, &busqueda);
}

// Plays the user: picks "Print to File" in the printer list and presses Print.
gboolean Contestar(gpointer datos) {
    auto* vueltas = static_cast<int*>(datos);
    // Polls every 100 ms; after 300 calls it stops, and the dialog then waits with no answer.
    if (++*vueltas > 300) return G_SOURCE_REMOVE;  // the test fails on its own
    GList* ventanas = gtk_window_list_toplevels();
    GtkWidget* dialogo = nullptr;
    for (GList* l = ventanas; l; l = l->next)
        if (GTK_IS_PRINT_UNIX_DIALOG(l->data) && gtk_widget_get_visible(GTK_WIDGET(l->data))) dialogo = GTK_WIDGET(l->data);
    g_list_free(ventanas);
    // The dialog may not be mapped yet, so the poll keeps going.
    if (!dialogo) return G_SOURCE_CONTINUE;
    // Once a printer is selected, OK is sent. A selection made on one call is seen here on the
    // next one.
    if (gtk_print_unix_dialog_get_selected_printer(GTK_PRINT_UNIX_DIALOG(dialogo))) {
        gtk_dialog_response(GTK_DIALOG(dialogo), GTK_RESPONSE_OK);
        return G_SOURCE_REMOVE;
    }
    GtkWidget* lista = nullptr;
    // The printer list is taken to be the first tree view found in the dialog.
    Buscar(dialogo, GTK_TYPE_TREE_VIEW, lista);
    if (!lista) return G_SOURCE_CONTINUE;
    GtkTreeModel* m = gtk_tree_view_get_model(GTK_TREE_VIEW(lista));
    GtkTreeIter it;
    for (bool hay = m && gtk_tree_model_get_iter_first(m, &it); hay; hay = gtk_tree_model_iter_next(m, &it)) {
        // The printer object sits in one of the model's columns.
        for (int c = 0; c < gtk_tree_model_get_n_columns(m); ++c) {
            if (!g_type_is_a(gtk_tree_model_get_column_type(m, c), G_TYPE_OBJECT)) continue;
            GObject* o = nullptr;
            gtk_tree_model_get(m, &it, c, &o, -1);
            // The row selected is a virtual printer that accepts PDF, as the print-to-file entry
            // is.
            if (o && GTK_IS_PRINTER(o) && gtk_printer_is_virtual(GTK_PRINTER(o)) && gtk_printer_accepts_pdf(GTK_PRINTER(o)))
                gtk_tree_selection_select_iter(gtk_tree_view_get_selection(GTK_TREE_VIEW(lista)), &it);
            // gtk_tree_model_get returns object columns with a new reference, which is released
            // here.
            if (o) g_object_unref(o);
        }
    }
    return G_SOURCE_CONTINUE;
}

// Records one page onto an unbounded recording surface; x both places the text and picks which
// heading is drawn. The caller owns the returned surface.
cairo_surface_t* Pagina(double x) {
    cairo_surface_t* s = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(s);
    cairo_select_font_face(cr, "Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 60);
    cairo_move_to(cr, x, 300);
    cairo_show_text(cr, x < 500 ? "Primera hoja" : "Segunda hoja");
    cairo_destroy(cr);
    return s;
}

}  // namespace

TEST(PrintDialog, PrintToFileWritesTheReportWithNoPrinterConfigured) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    // HOME is this test's own scratch folder, where the dialog proposes the
    // file (no documents folder is configured there).
    const std::string casa = CASA_IMPRESION;
    // HOME is set before GTK is started so that the home folder GLib reports is this folder; the
    // assert checks that this took effect. CASA_IMPRESION names the folder.
    setenv("HOME", casa.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (casa + "/.config").c_str(), 1);
    ASSERT_EQ(casa, g_get_home_dir());
    const std::filesystem::path salida = casa + "/informe.pdf";
    // Any old output is removed, so the existence check below proves this run wrote the file.
    std::filesystem::remove(salida);
    int argc = 1;
    char name[] = "ui_gtk_print_tests";
    char* args[] = {name, nullptr};
    char** argv = args;
    auto be = ui::CreateGtkBackend(&argc, &argv);
    ASSERT_TRUE(be);
    int vueltas = 0;
    // The poll is registered before PrintDialog, so it runs inside the dialog's own event loop.
    g_timeout_add(100, Contestar, &vueltas);
    ASSERT_TRUE(be->PrintDialog()) << "the dialog offered no printer to choose";

    ui::PrintJob job;
    job.title = "Prueba";
    job.pages = {Pagina(200), Pagina(900)};
    EXPECT_TRUE(be->PrintPages(job));
    // The pages are destroyed by the test after printing.
    for (auto* p : job.pages) cairo_surface_destroy(p);

    ASSERT_TRUE(std::filesystem::exists(salida)) << salida;
    gchar* texto = nullptr;
    gsize largo = 0;
    ASSERT_TRUE(g_file_get_contents(salida.c_str(), &texto, &largo, nullptr));
    const std::string pdf(texto, largo);
    g_free(texto);
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    // "/Count 2" is the page count in the PDF's page tree.
    EXPECT_NE(pdf.find("/Count 2"), std::string::npos) << "both pages are in the file";
}
