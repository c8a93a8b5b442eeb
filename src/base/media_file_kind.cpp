#include "base/media_file_kind.h"

#include <QFile>
#include <QFileInfo>
#include <vector>

namespace orvane {
namespace {

std::uint8_t byteAt(QByteArrayView head, qsizetype i) { return static_cast<std::uint8_t>(head[i]); }

// Every JPEG (JFIF, EXIF or plain) starts with the start-of-image marker
// followed by the next marker's 0xFF.
bool looksLikeJpeg(QByteArrayView head) {
    return head.size() >= 3 && byteAt(head, 0) == 0xFF && byteAt(head, 1) == 0xD8 &&
           byteAt(head, 2) == 0xFF;
}

// An ID3v2 tag ("ID3", version 2 to 4, a size of four 7-bit bytes) or an
// MPEG audio Layer III frame header: the 11-bit sync, a version and a
// sample rate that exist, a bitrate from the table. Layer III only, so the
// UTF-16 byte-order mark of a lyric file (FF FE, which reads as Layer I) is
// no song.
bool looksLikeMp3(QByteArrayView head) {
    if (head.size() >= 10 && head.first(3) == QByteArrayView("ID3")) {
        const int major = byteAt(head, 3);
        bool sizeOk = true;
        for (qsizetype i = 6; i < 10; ++i) sizeOk = sizeOk && byteAt(head, i) < 0x80;
        return major >= 2 && major <= 4 && byteAt(head, 4) != 0xFF && sizeOk;
    }
    if (head.size() < 4) return false;
    const std::uint8_t b1 = byteAt(head, 1);
    const std::uint8_t b2 = byteAt(head, 2);
    const int version = (b1 >> 3) & 3;  // 1 is reserved
    const int layer = (b1 >> 1) & 3;    // 1 is Layer III
    const int bitrate = b2 >> 4;        // 0 (free) and 15 (bad) are not taken
    const int rate = (b2 >> 2) & 3;     // 3 is reserved
    return byteAt(head, 0) == 0xFF && (b1 & 0xE0) == 0xE0 && version != 1 && layer == 1 &&
           bitrate != 0 && bitrate != 15 && rate != 3;
}

// ISO base media files (HEIF photos, MP4 audio) start with an "ftyp" box
// whose major brand says what they hold.
bool hasBrand(QByteArrayView head, std::initializer_list<const char*> brands) {
    if (head.size() < 12 || head.sliced(4, 4) != QByteArrayView("ftyp")) return false;
    for (const char* brand : brands)
        if (head.sliced(8, 4) == QByteArrayView(brand)) return true;
    return false;
}

bool looksLikeHeif(QByteArrayView head) {
    return hasBrand(head, {"heic", "heix", "heim", "heis", "hevc", "hevx", "mif1", "msf1"});
}

bool looksLikeAvif(QByteArrayView head) { return hasBrand(head, {"avif", "avis"}); }

bool looksLikeM4a(QByteArrayView head) {
    return hasBrand(head, {"M4A ", "M4B ", "M4P ", "mp42", "mp41", "isom", "iso2", "dash"});
}

bool startsWith(QByteArrayView head, QByteArrayView magic) { return head.startsWith(magic); }

bool looksLikePng(QByteArrayView head) { return startsWith(head, "\x89PNG\r\n\x1a\n"); }

// RIFF files name their content in bytes 8 to 11.
bool isRiff(QByteArrayView head, QByteArrayView form) {
    return head.size() >= 12 && head.first(4) == QByteArrayView("RIFF") &&
           head.sliced(8, 4) == form;
}

bool looksLikeWebp(QByteArrayView head) { return isRiff(head, "WEBP"); }
bool looksLikeWav(QByteArrayView head) { return isRiff(head, "WAVE"); }

bool looksLikeTiff(QByteArrayView head) {
    return startsWith(head, QByteArrayView("II*\0", 4)) ||
           startsWith(head, QByteArrayView("MM\0*", 4));
}

// "BM" alone starts too many texts: the size of the header after the file
// header must be one a BMP writer uses.
bool looksLikeBmp(QByteArrayView head) {
    if (head.size() < 18 || !startsWith(head, "BM")) return false;
    const std::uint32_t infoSize = byteAt(head, 14) | byteAt(head, 15) << 8 |
                                   byteAt(head, 16) << 16 | std::uint32_t(byteAt(head, 17)) << 24;
    return infoSize == 12 || infoSize == 40 || infoSize == 52 || infoSize == 56 || infoSize == 64 ||
           infoSize == 108 || infoSize == 124;
}

bool looksLikeFlac(QByteArrayView head) { return startsWith(head, "fLaC"); }
// Ogg pages carry Vorbis, Opus or FLAC; every one of them is a song.
bool looksLikeOgg(QByteArrayView head) { return startsWith(head, "OggS"); }

// An AAC stream in ADTS frames: the 12-bit sync, layer 0, a sample-rate
// index that exists.
bool looksLikeAdts(QByteArrayView head) {
    return head.size() >= 4 && byteAt(head, 0) == 0xFF && (byteAt(head, 1) & 0xF6) == 0xF0 &&
           ((byteAt(head, 2) >> 2) & 0x0F) < 13;
}

struct MediaFormat {
    MediaFileKind kind;
    const char* name;                           // what the file dialogs call it
    QStringList extensions;                     // lower case, without the dot
    bool (*signature)(QByteArrayView head);     // nullptr: known by its name only
    PhotoReader reader = PhotoReader::QtImage;  // photos only
};

// The usual format of each kind comes first: its extensions head the
// dialog filters.
const std::vector<MediaFormat>& formats() {
    using K = MediaFileKind;
    using R = PhotoReader;
    static const std::vector<MediaFormat> table = {
        {K::Photo, "JPEG", {"jpg", "jpeg", "jpe", "jfif"}, looksLikeJpeg, R::Jpeg},
        {K::Photo, "HEIC/HEIF", {"heic", "heif", "hif"}, looksLikeHeif, R::Heif},
        {K::Photo, "AVIF", {"avif"}, looksLikeAvif, R::Heif},
        {K::Photo, "PNG", {"png"}, looksLikePng},
        {K::Photo, "WebP", {"webp"}, looksLikeWebp},
        {K::Photo, "TIFF", {"tif", "tiff"}, looksLikeTiff},
        {K::Photo, "BMP", {"bmp"}, looksLikeBmp},
        {K::Song, "MP3", {"mp3"}, looksLikeMp3},
        {K::Song, "M4A", {"m4a", "m4b"}, looksLikeM4a},
        {K::Song, "AAC", {"aac"}, looksLikeAdts},
        {K::Song, "FLAC", {"flac"}, looksLikeFlac},
        {K::Song, "Ogg Vorbis/Opus", {"ogg", "oga", "opus"}, looksLikeOgg},
        {K::Song, "WAV", {"wav"}, looksLikeWav},
        {K::Lyric, "LRC", {"lrc"}, nullptr},
        {K::Karaoke, "KSC", {"ksc"}, nullptr},
    };
    return table;
}

// The first bytes every signature needs.
constexpr qint64 kHeadSize = 32;

// The position of the extension's dot in `name`, or -1; a leading dot
// (".hidden") starts a name, not an extension.
qsizetype extensionDot(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? dot : -1;
}

}  // namespace

namespace {

const MediaFormat* formatByContent(QByteArrayView head) {
    for (const MediaFormat& format : formats())
        if (format.signature != nullptr && format.signature(head)) return &format;
    return nullptr;
}

const MediaFormat* formatByName(const QString& fileName) {
    const QString extension = mediaExtension(fileName).mid(1).toLower();
    if (extension.isEmpty()) return nullptr;
    for (const MediaFormat& format : formats())
        if (format.extensions.contains(extension)) return &format;
    return nullptr;
}

const MediaFormat* formatOf(const QString& fileName, QByteArrayView head) {
    const MediaFormat* format = formatByContent(head);
    return format != nullptr ? format : formatByName(fileName);
}

std::optional<MediaFileKind> kindOf(const MediaFormat* format) {
    return format != nullptr ? std::optional(format->kind) : std::nullopt;
}

QByteArray headOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(kHeadSize) : QByteArray();
}

}  // namespace

std::optional<MediaFileKind> mediaKindByContent(QByteArrayView head) {
    return kindOf(formatByContent(head));
}

std::optional<MediaFileKind> mediaKindByFileContent(const QString& path) {
    return mediaKindByContent(headOf(path));
}

std::optional<MediaFileKind> mediaKindByName(const QString& fileName) {
    return kindOf(formatByName(fileName));
}

std::optional<MediaFileKind> mediaKindOf(const QString& fileName, QByteArrayView head) {
    return kindOf(formatOf(fileName, head));
}

std::optional<MediaFileKind> mediaKindOfFile(const QString& path) {
    return mediaKindOf(path, headOf(path));
}

PhotoReader photoReaderOfFile(const QString& path) {
    const MediaFormat* format = formatOf(path, headOf(path));
    return format != nullptr && format->kind == MediaFileKind::Photo ? format->reader
                                                                     : PhotoReader::QtImage;
}

namespace {

// "*.jpg;*.jpeg;*.JPG;*.JPEG;": the lower-case patterns, then the upper-case.
QString patterns(const QStringList& extensions) {
    QString out;
    for (const QString& extension : extensions) out += QStringLiteral("*.%1;").arg(extension);
    for (const QString& extension : extensions)
        out += QStringLiteral("*.%1;").arg(extension.toUpper());
    return out;
}

}  // namespace

QString mediaDialogFilter(const QString& caption, MediaFileKind kind) {
    QStringList all;
    QStringList eachFormat;
    for (const MediaFormat& format : formats()) {
        if (format.kind != kind) continue;
        all << format.extensions;
        eachFormat << QString::fromLatin1(format.name) + u'|' + patterns(format.extensions);
    }
    QString filter = caption + u'|' + patterns(all);
    if (eachFormat.size() > 1) filter += u'|' + eachFormat.join(u'|');
    return filter;
}

QString mediaBaseName(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = extensionDot(name);
    return dot < 0 ? name : name.left(dot);
}

QString mediaExtension(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = extensionDot(name);
    return dot < 0 ? QString() : name.mid(dot);
}

}  // namespace orvane
