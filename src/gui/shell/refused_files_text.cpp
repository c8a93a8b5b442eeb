#include "gui/shell/refused_files_text.h"

#include <QCoreApplication>
#include <QDir>

namespace orvane {

QString refusedFileText(const RefusedFile& refused) {
    const QString file = QDir::toNativeSeparators(refused.file);
    switch (refused.reason) {
        case RefusalReason::Missing:
            return QCoreApplication::translate("orvane::RefusedFilesText", "%1 不存在").arg(file);
        case RefusalReason::NotMedia:
            return QCoreApplication::translate("orvane::RefusedFilesText",
                                               "%1 不是相片、音乐或歌词文件")
                .arg(file);
        case RefusalReason::UnreadablePhoto:
            return QCoreApplication::translate(
                       "orvane::RefusedFilesText",
                       "%1 不是可读的相片：内容不是 JPEG、HEIC、PNG、WebP 等相片格式")
                .arg(file);
        case RefusalReason::DamagedPhoto:
            return QCoreApplication::translate("orvane::RefusedFilesText",
                                               "%1 无法读取：相片已损坏、不完整或过大")
                .arg(file);
        case RefusalReason::UnreadableSong:
            return QCoreApplication::translate(
                       "orvane::RefusedFilesText",
                       "%1 不是可读的音乐：内容不是 MP3、M4A、FLAC、Ogg、WAV 等音乐格式")
                .arg(file);
        case RefusalReason::DamagedSong:
            return QCoreApplication::translate("orvane::RefusedFilesText",
                                               "%1 无法读取：音乐已损坏或不完整")
                .arg(file);
    }
    return file;
}

QStringList refusedFileLines(const QList<RefusedFile>& refused) {
    QStringList lines;
    for (const RefusedFile& r : refused) lines << refusedFileText(r);
    return lines;
}

}  // namespace orvane
