#include "render/album/make_choices.h"

#include <QFileInfo>

#include "render/album/album_build.h"
#include "render/mcl/image_sequence_folder.h"

namespace orvane {

namespace {

const QString kNameTaken =
    QStringLiteral(QT_TRANSLATE_NOOP("orvane::Core", "输入的文件名存在, 请更换保存的文件名！"));

}  // namespace

QString saveDialogFilter(const AlbumSettings& settings, const QString& albumPattern,
                         const QString& sequencePattern) {
    if (settings.outputType == OutputType::PictureSequence)
        return QString(sequencePattern).arg(settings.imageSequenceFormat);
    return QString(albumPattern)
        .arg(outputTypeCaption(settings.outputType), albumExtension(settings.outputType));
}

Result<MakeOutput> makeOutputFor(const AlbumSettings& settings, const QString& chosen) {
    const QFileInfo info(chosen);
    if (settings.outputType == OutputType::PictureSequence) {
        const bool taken = info.exists() || info.isSymLink();
        if (taken && !isReplaceableSequenceFolder(info.absoluteFilePath())) return fail(kNameTaken);
        return MakeOutput{info.absoluteFilePath(), info.fileName(), taken};
    }
    // The check is on the final name, the extension appended.
    const QFileInfo output(info.absoluteFilePath() + albumExtension(settings.outputType));
    if (output.isDir()) return fail(kNameTaken);
    return MakeOutput{output.absoluteFilePath(), info.fileName(),
                      output.exists() || output.isSymLink()};
}

bool asksLyricKind(const ProjectModel& model) {
    return !model.music.empty() && !model.karaoke.empty();
}

}  // namespace orvane
