/*
 * Records each printed page as a cairo recording surface sized in printer pixels. On EndDoc it
 * replays those pages either to the application's backend printer or into a PDF that is built in
 * memory and then written to disk in one step. BeginDoc drops any earlier pages and opens the
 * first page, NewPage opens another, and EndDoc hands the list over and then destroys every
 * surface. A non-null canvas_ marks an open document, and pages_ holds the surfaces until
 * FinishPages destroys them.
 */
#include "printer.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>

#include "application.h"

namespace ui {

namespace {
constexpr double kA4W = 8.27, kA4H = 11.69;  // inches
}

Printer::~Printer() { Abort(); }

int Printer::PageWidth() const {
    // Rounded from inches times Dpi: portrait at 300 dpi gives 8.27 * 300 = 2481 pixels wide, and
    // landscape swaps in 11.69, giving 3507.
    return static_cast<int>(std::lround((orientation == Orientation::Portrait ? kA4W : kA4H) * Dpi));
}
int Printer::PageHeight() const {
    return static_cast<int>(std::lround((orientation == Orientation::Portrait ? kA4H : kA4W) * Dpi));
}

void Printer::StartPage() {
    cairo_rectangle_t ext{0, 0, static_cast<double>(PageWidth()), static_cast<double>(PageHeight())};
    // A recording surface keeps the drawing operations rather than pixels, so PaintPage can later
    // replay them at whatever scale the output needs.
    cairo_surface_t* s = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &ext);
    pages_.push_back(s);
    cairo_t* cr = cairo_create(s);
    canvas_ = std::make_unique<Canvas>(cr, Dpi);
    cairo_destroy(cr);
}

void Printer::BeginDoc() {
    // Pages left from an unfinished earlier document are destroyed here, so they never end up in
    // this one.
    Abort();
    StartPage();
}

void Printer::NewPage() {
    // Without an open document this does nothing; it never starts one.
    if (!canvas_) return;
    // The new page starts with the pen, brush and font the last one ended with.
    Canvas keep(*canvas_);
    // The copy has to exist before this call, because StartPage replaces canvas_ and the old
    // canvas goes with it.
    StartPage();
    canvas_->brush = keep.brush;
    canvas_->pen = keep.pen;
    canvas_->font = keep.font;
}

Canvas& Printer::GetCanvas() {
    if (!canvas_) StartPage();  // drawing outside a document still has somewhere to go
    return *canvas_;
}

void Printer::FinishPages() {
    canvas_.reset();
    for (cairo_surface_t* s : pages_) cairo_surface_destroy(s);
    pages_.clear();
}

void Printer::Abort() { FinishPages(); }

bool Printer::EndDoc() {
    // With no open document (no BeginDoc, or EndDoc already called) nothing is sent and the result
    // is false.
    if (!canvas_) return false;
    // Dropping the canvas first makes Printing() false while the pages are replayed.
    canvas_.reset();
    PrintJob job;
    job.title = Title;
    job.orientation = orientation;
    job.dpi = Dpi;
    // The job's size follows the orientation just as PageWidth does: landscape gives 11.69 by 8.27
    // inches.
    job.widthInches = orientation == Orientation::Portrait ? kA4W : kA4H;
    job.heightInches = orientation == Orientation::Portrait ? kA4H : kA4W;
    for (cairo_surface_t* s : pages_) {
        job.pages.push_back(s);
    }
    const bool ok = PdfPath.empty() ? app_.backend().PrintPages(job) : WritePdf(NextPdf(), job);
    // Only successful PDFs are counted, so after a failed write the next document retries the same
    // name.
    if (ok && !PdfPath.empty()) ++pdfDocs_;
    // The pages are destroyed whether or not the output succeeded.
    FinishPages();
    return ok;
}

std::string Printer::NextPdf() const {
    // If three documents have already been written to "out/informe.pdf", the next one goes to
    // "out/informe-4.pdf". For "out.d/report" the dot comes before the last slash, so the suffix
    // is appended at the end: "out.d/report-4".
    if (pdfDocs_ == 0 || !numbered_) return PdfPath;
    const auto slash = PdfPath.find_last_of('/');
    const auto dot = PdfPath.find_last_of('.');
    const bool ext = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string n = "-" + std::to_string(pdfDocs_ + 1);
    return ext ? PdfPath.substr(0, dot) + n + PdfPath.substr(dot) : PdfPath + n;
}

void PaintPage(cairo_t* cr, const PrintJob& job, cairo_surface_t* page) {
    cairo_save(cr);
    // Pages are recorded in printer pixels and the output works in points. At 300 dpi the scale is
    // 0.24, so a 2481-pixel width becomes about 595 points.
    cairo_scale(cr, 72.0 / job.dpi, 72.0 / job.dpi);
    cairo_set_source_surface(cr, page, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_show_page(cr);
}

bool WriteWholeFile(const std::string& path, std::string_view bytes) {
    // Looked at, never opened: a named pipe would hold the program at open().
    struct stat old {};
    // lstat examines a link itself, not its target.
    const bool exists = ::lstat(path.c_str(), &old) == 0;
    // Any failure other than "no such file" refuses the write.
    if (!exists && errno != ENOENT) return false;
    if (exists && !S_ISREG(old.st_mode) && !S_ISLNK(old.st_mode)) return false;
    const auto slash = path.find_last_of('/');
    // The temporary file sits in the target's directory so that rename stays on one file system.
    // With no slash in the path, the current directory is used.
    const std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    // A fresh file of our own (O_EXCL, O_NOFOLLOW): nothing planted under the
    // temporary name is written through.
    static std::atomic<unsigned> counter{0};
    std::string tmp;
    int fd = -1;
    // Each name that already exists costs one attempt, up to 100. Any other open error stops at
    // once, and the atomic counter keeps threads of this process on different names.
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        tmp = dir + ".tasmira-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    bool ok = true;
    // An existing regular file's permission bits carry over. A new file, or one replacing a link,
    // keeps 0666 less the umask.
    if (exists && S_ISREG(old.st_mode)) ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write that returns zero counts as failure, so the loop cannot spin forever.
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    // fsync and close run even after a failed write, so the descriptor is always closed.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    // A link at the name is replaced by the file, not followed.
    if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
    // The temporary file is removed on any failure once it has been created.
    if (!ok) ::unlink(tmp.c_str());
    return ok;
}

bool Printer::WritePdf(const std::string& path, const PrintJob& job) {
    // Drawn in memory first: a report is a few pages, and the file is then
    // written whole or not at all.
    std::string bytes;
    // A4 portrait comes to 595.44 by 841.68 points.
    const double wpt = job.widthInches * 72, hpt = job.heightInches * 72;
    cairo_surface_t* pdf = cairo_pdf_surface_create_for_stream(
        +[](void* closure, const unsigned char* data, unsigned int length) {
            static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        },
        &bytes, wpt, hpt);
    if (cairo_surface_status(pdf) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(pdf);
        return false;
    }
    if (!job.title.empty()) cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_TITLE, job.title.c_str());
    cairo_t* cr = cairo_create(pdf);
    for (cairo_surface_t* page : job.pages) PaintPage(cr, job, page);
    cairo_destroy(cr);
    // Finishing flushes the remaining PDF output into bytes, so only after this are the bytes
    // complete and the status final.
    cairo_surface_finish(pdf);
    const bool ok = cairo_surface_status(pdf) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(pdf);
    // Nothing touches the disk unless cairo reported success.
    return ok && WriteWholeFile(path, bytes);
}

}  // namespace ui
