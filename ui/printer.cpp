#include "printer.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <unistd.h>

#include "application.h"

namespace ui {

namespace {
constexpr double kA4W = 8.27, kA4H = 11.69;  // inches
}

Printer::~Printer() { Abort(); }

int Printer::PageWidth() const {
    return static_cast<int>(std::lround((orientation == Orientation::Portrait ? kA4W : kA4H) * Dpi));
}
int Printer::PageHeight() const {
    return static_cast<int>(std::lround((orientation == Orientation::Portrait ? kA4H : kA4W) * Dpi));
}

void Printer::StartPage() {
    cairo_rectangle_t ext{0, 0, static_cast<double>(PageWidth()), static_cast<double>(PageHeight())};
    cairo_surface_t* s = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &ext);
    pages_.push_back(s);
    cairo_t* cr = cairo_create(s);
    canvas_ = std::make_unique<Canvas>(cr, Dpi);
    cairo_destroy(cr);
}

void Printer::BeginDoc() {
    Abort();
    StartPage();
}

void Printer::NewPage() {
    if (!canvas_) return;
    // The new page starts with the pen, brush and font the last one ended with.
    Canvas keep(*canvas_);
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
    if (!canvas_) return false;
    canvas_.reset();
    PrintJob job;
    job.title = Title;
    job.orientation = orientation;
    job.dpi = Dpi;
    job.widthInches = orientation == Orientation::Portrait ? kA4W : kA4H;
    job.heightInches = orientation == Orientation::Portrait ? kA4H : kA4W;
    for (cairo_surface_t* s : pages_) {
        job.pages.push_back(s);
    }
    const bool ok = PdfPath.empty() ? app_.backend().PrintPages(job) : WritePdf(NextPdf(), job);
    if (ok && !PdfPath.empty()) ++pdfDocs_;
    FinishPages();
    return ok;
}

std::string Printer::NextPdf() const {
    if (pdfDocs_ == 0 || !numbered_) return PdfPath;
    const auto slash = PdfPath.find_last_of('/');
    const auto dot = PdfPath.find_last_of('.');
    const bool ext = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string n = "-" + std::to_string(pdfDocs_ + 1);
    return ext ? PdfPath.substr(0, dot) + n + PdfPath.substr(dot) : PdfPath + n;
}

void PaintPage(cairo_t* cr, const PrintJob& job, cairo_surface_t* page) {
    cairo_save(cr);
    cairo_scale(cr, 72.0 / job.dpi, 72.0 / job.dpi);
    cairo_set_source_surface(cr, page, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_show_page(cr);
}

bool Printer::WritePdf(const std::string& path, const PrintJob& job) {
    const std::string tmp = path + ".tmp" + std::to_string(::getpid());
    const double wpt = job.widthInches * 72, hpt = job.heightInches * 72;
    cairo_surface_t* pdf = cairo_pdf_surface_create(tmp.c_str(), wpt, hpt);
    if (cairo_surface_status(pdf) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(pdf);
        std::remove(tmp.c_str());
        return false;
    }
    if (!job.title.empty()) cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_TITLE, job.title.c_str());
    cairo_t* cr = cairo_create(pdf);
    for (cairo_surface_t* page : job.pages) PaintPage(cr, job, page);
    cairo_destroy(cr);
    cairo_surface_finish(pdf);
    const bool ok = cairo_surface_status(pdf) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(pdf);
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace ui
