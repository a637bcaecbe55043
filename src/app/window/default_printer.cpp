#include "app/window/default_printer.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace numchart {

namespace {

struct Paper {
  PdfPage page;
  int width, length;  // hundredths of a millimetre
};
constexpr Paper kPapers[] = {
    {PdfPage::A4, 21000, 29700},
    {PdfPage::Letter, 21590, 27940},
    {PdfPage::A5, 14800, 21000},
};

// A page size in points from a PPD, rounded, is up to a millimetre off.
constexpr int kPaperTolerance = 200;

struct FreeDest {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct FreeDestInfo {
  void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};

QString JobFailureText(const char* what) {
  return QStringLiteral("%1\nPríčina: %2.").arg(QString::fromUtf8(what), QString::fromUtf8(cupsLastErrorString()));
}

// The paper the destination prints on unless a job says otherwise: the
// user's own choice (lpoptions), else the printer's default; by its PWG,
// PPD or legacy name. Not cupsGetDestMediaDefault: it answers Letter for the
// cups-pdf printer, whose default is A4.
PdfPage DefaultPage(cups_dest_t* dest, cups_dinfo_t* info) {
  const char* name = cupsGetOption("media", dest->num_options, dest->options);
  if (!name) {
    if (ipp_attribute_t* media = cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "media")) {
      name = ippGetString(media, 0, nullptr);
    }
  }
  if (!name) return PdfPage::A4;
  const pwg_media_t* paper = pwgMediaForPWG(name);
  if (!paper) paper = pwgMediaForPPD(name);
  if (!paper) paper = pwgMediaForLegacy(name);
  return paper ? PdfPageOfMedia(paper->width, paper->length) : PdfPage::A4;
}

}  // namespace

PdfPage PdfPageOfMedia(int width, int length) {
  const int shortSide = std::min(width, length), longSide = std::max(width, length);
  for (const Paper& paper : kPapers) {
    if (std::abs(shortSide - paper.width) <= kPaperTolerance && std::abs(longSide - paper.length) <= kPaperTolerance) {
      return paper.page;
    }
  }
  return PdfPage::A4;
}

DefaultPrinterTarget::DefaultPrinterTarget(Lookup lookup, Installed installed)
    : lookup_(std::move(lookup)), installed_(std::move(installed)) {}

cups_dest_t* DefaultPrinterTarget::Destination(const QString& name) {
  if (name.isEmpty()) return cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
  return cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.toUtf8().constData(), nullptr);
}

QStringList DefaultPrinterTarget::InstalledPrinters() {
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  QStringList names;
  for (int i = 0; i < count; ++i) {
    // An instance is the same printer with other options: the printer once.
    if (!dests[i].instance) names << QString::fromUtf8(dests[i].name);
  }
  cupsFreeDests(count, dests);
  return names;
}

QString DefaultPrinterTarget::Print(const PrintJob& job) {
  std::unique_ptr<cups_dest_t, FreeDest> dest(lookup_(QString()));
  if (!dest) {
    const QStringList installed = installed_();
    if (installed.isEmpty()) return QString::fromUtf8(NoPrinterText);
    const QString chosen = job.choosePrinter ? job.choosePrinter(installed, chosen_) : QString();
    if (chosen.isEmpty()) return {};
    chosen_ = chosen;
    dest.reset(lookup_(chosen));
    if (!dest) return QStringLiteral("Tlačiareň %1 sa nedá použiť.").arg(chosen);
  }
  const std::unique_ptr<cups_dinfo_t, FreeDestInfo> info(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest.get()));
  if (!info) return QStringLiteral("Tlačiareň %1 sa nedá použiť.").arg(QString::fromUtf8(dest->name));

  // Made before the job exists, so that an encoder error leaves no empty job.
  const QByteArray pdf = job.pdfFor(DefaultPage(dest.get(), info.get()));
  const QByteArray title = job.title.toUtf8();

  // CUPS turns the PDF into PostScript for most queues. Its default renderer
  // for that makes the chart's letters glyph pictures without their
  // characters, so a PDF printer's page has no text to find or select;
  // pdftocairo keeps them text.
  cups_option_t* options = nullptr;
  const int optionCount = cupsAddOption("pdftops-renderer", "pdftocairo", 0, &options);
  int jobId = 0;
  const ipp_status_t created =
      cupsCreateDestJob(CUPS_HTTP_DEFAULT, dest.get(), info.get(), &jobId, title.constData(), optionCount, options);
  cupsFreeOptions(optionCount, options);
  if (created > IPP_STATUS_OK_CONFLICTING) return JobFailureText("Tlač sa nepodarilo začať.");

  if (cupsStartDestDocument(CUPS_HTTP_DEFAULT, dest.get(), info.get(), jobId, title.constData(), CUPS_FORMAT_PDF, 0, nullptr,
                            1) != HTTP_STATUS_CONTINUE) {
    const QString why = JobFailureText("Tlač sa nepodarilo začať.");
    cupsCancelDestJob(CUPS_HTTP_DEFAULT, dest.get(), jobId);
    return why;
  }
  const bool written =
      cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(), static_cast<size_t>(pdf.size())) == HTTP_STATUS_CONTINUE;
  // Finishing reads the server's answer, after a failed write too.
  const ipp_status_t finished = cupsFinishDestDocument(CUPS_HTTP_DEFAULT, dest.get(), info.get());
  if (written && finished <= IPP_STATUS_OK_CONFLICTING) return {};
  const QString why = JobFailureText("Tlač sa nepodarilo dokončiť.");
  cupsCancelDestJob(CUPS_HTTP_DEFAULT, dest.get(), jobId);
  return why;
}

}  // namespace numchart
