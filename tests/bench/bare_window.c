/* The yardstick: a bare GTK 3 program that opens one 1024 x 768 window and
   exits once its first frame is drawn. */
#include <gtk/gtk.h>

static gboolean quit_idle(gpointer data) {
    (void)data;
    gtk_main_quit();
    return G_SOURCE_REMOVE;
}

static gboolean on_draw(GtkWidget *w, cairo_t *cr, gpointer data) {
    (void)w;
    (void)cr;
    (void)data;
    static gboolean once = FALSE;
    if (!once) {
        once = TRUE;
        g_idle_add_full(G_PRIORITY_LOW, quit_idle, NULL, NULL);
    }
    return FALSE;
}

int main(int argc, char **argv) {
    if (!gtk_init_check(&argc, &argv)) return 1;
    GtkWidget *win = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWidget *area = gtk_drawing_area_new();
    gtk_widget_set_size_request(area, 1024, 768);
    gtk_container_add(GTK_CONTAINER(win), area);
    g_signal_connect(area, "draw", G_CALLBACK(on_draw), NULL);
    g_signal_connect(win, "destroy", G_CALLBACK(gtk_main_quit), NULL);
    gtk_widget_show_all(win);
    gtk_main();
    return 0;
}
