#pragma once
// Printing a prepared report on a QPrinter: the one output that needs QtPrintSupport,
// kept out of the report engine so that the engine links QtGui only.

class QPrinter;

namespace report {

class Report;

// Prints the prepared pages, `copies` times over (painted here: not every driver honours
// a copy count). Throws PrintError when the printer refuses the job.
void printReport(const Report &report, QPrinter &printer, int copies = 1);

} // namespace report
