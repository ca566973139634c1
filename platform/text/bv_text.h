// Text that comes from outside the program (file and folder names, paths from the settings or the
// command line, fields of files, names of devices) as both programs print it to the terminal, write it
// to their logs or put it into a window or message box. The terminal must not act on a control byte the
// text holds (ESC [ 2 J clears it, ESC ] 0 ; ... BEL retitles it), a log line must stay one line, and a
// box must name the file as it is: every byte below 0x20, 0x7F, the C1 controls (U+0080 to U+009F,
// which some terminals obey) and every byte that is not part of well-formed UTF-8 (overlong forms,
// surrogates, values past U+10FFFF, cut sequences) is written as \xHH, two upper-case hex digits. The
// rest, printable ASCII and UTF-8 characters, is kept as it is.
#pragma once
#include <cstddef>
#include <string>

// The shown form of the n bytes at s.
std::string bv_text_shown(const char *s, size_t n);
// The shown form of a NUL-terminated text; a null pointer gives "".
std::string bv_text_shown(const char *s);
std::string bv_text_shown(const std::string &s);
