#pragma once
/// One print job: the printer is asked for (the PDF file among the printers), the document is written page by page
/// and sent, and a printer or file that fails says so. A job that is cancelled or fails leaves nothing behind: no
/// page is sent and a PDF file that was begun is removed.

#include "printing/document.h"
#include "printing/paper.h"

namespace controls {
class Printer;
class Prompts;
}  // namespace controls

namespace printing {

enum class PrintOutcome { Printed, Cancelled, Failed };

/// Asks for the printer (title: the report's), then prints. The choice becomes the printer of this run of the program
/// only: the desktop's default printer is never changed. When the PDF file is chosen and no file is set for it yet, the
/// file is asked for too.
PrintOutcome PrintDocument(const Document& document, controls::Printer& printer, controls::Prompts& prompts,
                           const PaperStyle& style);

/// Prints on the current printer without a printer dialog while any printer is listed (the PDF file asks only for
/// its file name, when none is set yet); with none listed, asks as PrintDocument does.
PrintOutcome PrintOnCurrentPrinter(const Document& document, controls::Printer& printer, controls::Prompts& prompts,
                                   const PaperStyle& style);

/// Prints on the printer as it is chosen, without asking; failures are told as above.
PrintOutcome PrintOnCurrent(const Document& document, controls::Printer& printer, controls::Prompts& prompts,
                            const PaperStyle& style);

}  // namespace printing
