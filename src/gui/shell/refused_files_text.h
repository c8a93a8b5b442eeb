#pragma once
// How the windows tell the user which files were left out: one Chinese line
// per file, naming it and saying why.

#include <QList>
#include <QString>
#include <QStringList>

#include "base/refused_file.h"

namespace orvane {

// "<file> 无法读取：相片已损坏、不完整或过大", "<file> 不是相片、音乐或歌词文件", …
QString refusedFileText(const RefusedFile& refused);
QStringList refusedFileLines(const QList<RefusedFile>& refused);

}  // namespace orvane
