#pragma once
// The media files the program takes: photos (JPEG, HEIC/HEIF, AVIF, PNG,
// WebP, TIFF, BMP), songs (MP3, M4A/AAC, FLAC, Ogg Vorbis and Opus, WAV), LRC
// lyrics and KSC karaoke lyrics, and how a file is known to be one. Each file format is one
// row of a table (media_file_kind.cpp): its kind, its extensions and, where
// the format has one, its content signature. A file whose content shows a
// signature is of that kind whatever its name (a PNG named ".mp3" or with no
// extension is a photo); otherwise its extension, in any letter case,
// decides. Adding a format is one row of that table. Any thread.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

namespace orvane {

enum class MediaFileKind { Photo, Song, Lyric, Karaoke };

// What decodes a photo: libjpeg-turbo, libheif (HEIC/HEIF, AVIF) or Qt's
// image plugins (PNG, WebP, TIFF, BMP).
enum class PhotoReader { Jpeg, Heif, QtImage };

// The kind the first bytes of a file show, if any; and the same for the
// file at `path` (none when it cannot be read).
std::optional<MediaFileKind> mediaKindByContent(QByteArrayView head);
std::optional<MediaFileKind> mediaKindByFileContent(const QString& path);
// The kind the extension of `fileName` names (any letter case), if any.
std::optional<MediaFileKind> mediaKindByName(const QString& fileName);
// The content decides first, then the name.
std::optional<MediaFileKind> mediaKindOf(const QString& fileName, QByteArrayView head);
// The same for the file at `path`, reading its first bytes; a file that
// cannot be read is judged by its name.
std::optional<MediaFileKind> mediaKindOfFile(const QString& path);
// The reader of the photo at `path`, by its content first, then its name;
// Qt's for a file that is no photo by either (it fails with Qt's message).
PhotoReader photoReaderOfFile(const QString& path);

// A file dialog filter for `kind`: `caption`, a bar, then "*.ext;" for every
// extension of the kind in lower case (the usual format's first) and then in
// upper case, as in "添加相片文件(JPG)|*.jpg;*.jpeg;…;*.JPG;*.JPEG;…;"; where
// the kind has several formats, a filter of each follows, with a bar between
// name and patterns and between filters ("…|PNG|*.png;*.PNG;|…").
QString mediaDialogFilter(const QString& caption, MediaFileKind kind);

// The name a media file is listed under: its file name without the folder
// and without the extension ("月亮.mp3" → "月亮", "photo.jpeg" → "photo",
// "photo" → "photo"); and the extension with its dot, letter case as in the
// name (".JPEG"), or empty.
QString mediaBaseName(const QString& path);
QString mediaExtension(const QString& path);

}  // namespace orvane
