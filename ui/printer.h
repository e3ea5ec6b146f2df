// The printer canvas: pages drawn in printer pixels, then sent to a PDF file or
// to the system printer chosen in the print dialog.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend.h"
#include "canvas.h"

namespace ui {

class Printer {
public:
    explicit Printer(Application& app) : app_(app) {}
    ~Printer();

    std::string Title;
    Orientation orientation = Orientation::Portrait;
    int Dpi = 300;
    // When set, documents go to PDF files instead of the system printer: each
    // to this name, or, numbered, the first to it and each later one to a
    // numbered name beside it (informe-2.pdf, ...), so that none replaces another.
    void PrintToPdf(const std::string& path, bool numbered = false) {
        PdfPath = path;
        numbered_ = numbered;
        pdfDocs_ = 0;
    }
    std::string PdfPath;
    // The file the next document goes to.
    std::string NextPdf() const;

    int XDPI() const { return Dpi; }
    int YDPI() const { return Dpi; }
    int PageWidth() const;   // pixels, A4
    int PageHeight() const;
    bool Printing() const { return canvas_ != nullptr; }
    int PageNumber() const { return static_cast<int>(pages_.size()); }

    void BeginDoc();
    void NewPage();
    bool EndDoc();  // false when the document could not be written or printed
    void Abort();
    Canvas& GetCanvas();  // only between BeginDoc and EndDoc

    // The recorded job written as a PDF, whole or not at all.
    static bool WritePdf(const std::string& path, const PrintJob& job);

private:
    void StartPage();
    void FinishPages();
    Application& app_;
    std::vector<cairo_surface_t*> pages_;
    std::unique_ptr<Canvas> canvas_;
    int pdfDocs_ = 0;
    bool numbered_ = false;
};

// Writes `bytes` at `path` whole or not at all: a fresh temporary file
// beside it, every write, the flush and the close checked, then renamed over
// the name. A link at the name is replaced by a regular file, never written
// through; a name held by anything else (a named pipe, a device, a folder) is
// refused without being opened. False on any failure (a full disk, a missing
// or read-only folder), and the name is then left as it was.
bool WriteWholeFile(const std::string& path, std::string_view bytes);

// Puts one recorded page of the job on a page of a printer's or a PDF's
// surface (in points) and ends that page.
void PaintPage(cairo_t* cr, const PrintJob& job, cairo_surface_t* page);

}  // namespace ui
