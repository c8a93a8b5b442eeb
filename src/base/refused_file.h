#pragma once
// A file the user handed in that was left out, and why: the facts of the
// refusal. The front ends word them: the windows in Chinese from the file
// and the reason, the CLI by `detail`, the reader's own message, which names
// the file.

#include <QString>

namespace orvane {

enum class RefusalReason {
    Missing,          // there is no such file
    NotMedia,         // no photo, song or lyric file by its content or its name
    UnreadablePhoto,  // a photo by its name, but its content is no photo format
    DamagedPhoto,     // a photo format by its content, but it cannot be decoded
    UnreadableSong,   // a song by its name, but its content is no song format
    DamagedSong,      // a song format by its content, but it cannot be read
};

struct RefusedFile {
    QString file;
    RefusalReason reason = RefusalReason::NotMedia;
    QString detail;

    bool operator==(const RefusedFile&) const = default;
};

}  // namespace orvane
