/* The smallest WebKitGTK host: one 1440x900 window showing one small page from a custom scheme.
 * The rest benchmark measures Lumenvault against it. */
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

static const char PAGE[] =
    "<!doctype html><html><head><meta charset=\"utf-8\"><title>Bare host</title>"
    "<style>body{margin:0;font:16px sans-serif;background:#10131a;color:#e8ecf4}"
    "main{padding:48px}h1{font-size:28px}</style></head>"
    "<body><main><h1>Bare WebKitGTK host</h1><p>One page from a custom scheme.</p></main></body></html>";

static void serve_page(WebKitURISchemeRequest *request, gpointer user_data) {
  (void)user_data;
  /* The length leaves out the string's closing NUL. The stream reads PAGE in place without
     copying, so no free function is given and the array must outlive it, which static storage
     ensures. */
  GInputStream *stream = g_memory_input_stream_new_from_data(PAGE, sizeof PAGE - 1, NULL);
  webkit_uri_scheme_request_finish(request, stream, sizeof PAGE - 1, "text/html");
  /* The request holds its own reference while it reads, so this one is dropped here; otherwise
     each load would leak a stream. */
  g_object_unref(stream);
}

int main(int argc, char **argv) {
  gtk_init(&argc, &argv);
  WebKitWebContext *context = webkit_web_context_get_default();
  webkit_web_context_register_uri_scheme(context, "bare", serve_page, NULL, NULL);

  GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "Bare host");
  gtk_window_set_default_size(GTK_WINDOW(window), 1440, 900);
  GtkWidget *view = webkit_web_view_new_with_context(context);
  gtk_container_add(GTK_CONTAINER(window), view);
  /* Closing the window ends gtk_main; without this the process would run on windowless. */
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), "bare://localhost/");
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
