#pragma once
// What ships beside the program (library/defaults.ini), laid out in a test's program
// folder as scripts/run lays it out beside the binary.

#include <QString>

// The shipped file in the source tree, by its place in the program folder.
QString shippedFile(const QString &relative);
// Copies every shipped file into the program folder (its library/ is made when missing).
void layOutShippedFiles(const QString &programFolder);
