// CUE sheet parser and the track reader over the BIN files it names.
#include <dirent.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "disc/disc.h"
#include "platform/text/bv_text.h"

namespace {

// Turns a CUE sheet into a disc layout with open track files, and reads sectors from it. Opening
// first rules out files that are no sheet, then the parser collects raw tracks and file names line
// by line, checks the sheet as a whole, opens the files and computes byte offsets and disc
// addresses. The raw times count frames within one file; the finished tracks carry addresses on
// the whole disc. A failure at any step of the parse closes what was opened and leaves the image
// zeroed. The sector readers rely on that layout and share one handle per file, whose position
// they move.
struct cue_track_raw {
    int number;
    int audio;
    int sector_size;
    int file;
    int32_t index0;  // frames within the file, -1 when absent
    int32_t index1;
    uint32_t pregap;
};

// What the lines seen so far have given. The counts must start at zero, and line is what messages
// report; it is set back to 0 for faults that belong to the sheet as a whole.
struct cue_parse {
    const char *cue_path;
    int line;
    int ntracks;
    cue_track_raw tracks[DISC_MAX_TRACKS];
    int nfiles;
    char names[DISC_MAX_FILES][256];
};

// The first text is counted and need not end in NUL; the second must. Only ASCII letters are
// folded, so the locale has no say.
int ieq(const char *a, size_t n, const char *b) {
    if (strlen(b) != n) return 0;
    for (size_t i = 0; i < n; i++) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = (char)(x - 32);
        if (y >= 'a' && y <= 'z') y = (char)(y - 32);
        if (x != y) return 0;
    }
    return 1;
}

// One token of a line: quoted ("...") or up to the next blank. Returns 0 at the line's end, -1 for an
// unterminated quote.
int next_token(const char *&p, const char *end, const char *&tok, size_t &tlen) {
    while (p < end && (*p == ' ' || *p == '\t')) p++;
    if (p >= end) return 0;
    if (*p == '"') {
        // Blanks are kept inside quotes and the quotes left out. The token may be empty, so
        // callers that need a name check its length.
        const char *q = p + 1;
        while (q < end && *q != '"') q++;
        if (q >= end) return -1;
        tok = p + 1;
        tlen = (size_t)(q - p - 1);
        p = q + 1;
        return 1;
    }
    tok = p;
    while (p < end && *p != ' ' && *p != '\t') p++;
    tlen = (size_t)(p - tok);
    return 1;
}

// "mm:ss:ff" in frames (75 per second), or -1.
int32_t parse_msf(const char *s, size_t n) {
    // k is the field being read and digits its length so far. Worked through, "02:30:15" is (2 *
    // 60 + 30) * 75 + 15 = 11,265 frames.
    int v[3] = {0, 0, 0}, k = 0, digits = 0;
    for (size_t i = 0; i < n; i++) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            // Three digits per field cap the result at 999:59:74, which is 4,499,999 frames and
            // fits easily in 32 bits.
            if (++digits > 3) return -1;
            v[k] = v[k] * 10 + (c - '0');
        } else if (c == ':' && k < 2 && digits > 0) {
            k++;
            digits = 0;
        } else {
            return -1;
        }
    }
    if (k != 2 || digits == 0 || v[1] >= 60 || v[2] >= 75) return -1;
    return (v[0] * 60 + v[1]) * 75 + v[2];
}

// Leading zeros are fine, so "01" is 1. Signs are refused, and callers pass a lo of 0 or more,
// which keeps -1 free to mean failure.
int parse_int(const char *s, size_t n, int lo, int hi) {
    if (n == 0 || n > 3) return -1;
    int v = 0;
    for (size_t i = 0; i < n; i++) {
        if (s[i] < '0' || s[i] > '9') return -1;
        v = v * 10 + (s[i] - '0');
    }
    return (v < lo || v > hi) ? -1 : v;
}

// Always returns -1, so a caller can report and leave in one statement.
int fail(const cue_parse &cp, const char *what) {
    fprintf(stderr, "[disc] %s:%d: %s\n", bv_text_shown(cp.cue_path).c_str(), cp.line, what);
    return -1;
}

// Handles one line without its line ending. Lines depend on what came before: INDEX and PREGAP
// apply to the latest TRACK, and TRACK to the latest FILE. Returns 0 for accepted or ignored lines
// and -1 after a message.
int parse_line(cue_parse &cp, const char *p, const char *end) {
    const char *tok[4];
    size_t tl[4];
    int n = 0;
    // Words after the fourth are ignored. An unquoted name with a blank splits in two: FILE my
    // disc.bin BINARY has "disc.bin" where the type belongs and is refused.
    while (n < 4) {
        int r = next_token(p, end, tok[n], tl[n]);
        if (r < 0) return fail(cp, "unterminated quoted name");
        if (r == 0) break;
        n++;
    }
    if (n == 0) return 0;
    const char *kw = tok[0];
    size_t kl = tl[0];
    if (ieq(kw, kl, "FILE")) {
        if (n < 3) return fail(cp, "FILE needs a name and a type");
        if (!ieq(tok[2], tl[2], "BINARY")) return fail(cp, "only BINARY files are supported");
        // At most 255 characters, which leaves room for the closing NUL.
        if (tl[1] == 0 || tl[1] >= sizeof cp.names[0]) return fail(cp, "bad file name");
        // The name is appended to the sheet's folder, so separators, drive colons and the dot
        // names are refused; a NUL would cut the copied name short.
        if (memchr(tok[1], '/', tl[1]) || memchr(tok[1], '\\', tl[1]) || memchr(tok[1], '\0', tl[1]) ||
            memchr(tok[1], ':', tl[1]) || ieq(tok[1], tl[1], ".") || ieq(tok[1], tl[1], ".."))
            return fail(cp, "a FILE must name a file beside the sheet (no folders in the name)");
        if (cp.nfiles >= DISC_MAX_FILES) return fail(cp, "too many FILE lines");
        memcpy(cp.names[cp.nfiles], tok[1], tl[1]);
        cp.names[cp.nfiles][tl[1]] = 0;
        cp.nfiles++;
        return 0;
    }
    if (ieq(kw, kl, "TRACK")) {
        if (n < 3) return fail(cp, "TRACK needs a number and a mode");
        if (cp.nfiles == 0) return fail(cp, "TRACK before any FILE");
        if (cp.ntracks >= DISC_MAX_TRACKS) return fail(cp, "more than 99 tracks");
        int num = parse_int(tok[1], tl[1], 1, 99);
        if (num < 0) return fail(cp, "bad track number");
        // Numbers must equal the track's position plus one; the lookup by number indexes the array
        // on that basis.
        if (num != cp.ntracks + 1) return fail(cp, "track numbers must run 1, 2, 3, ...");
        cue_track_raw &t = cp.tracks[cp.ntracks];
        t.number = num;
        t.file = cp.nfiles - 1;
        // 0 is a valid time, so -1 has to stand for "not given".
        t.index0 = t.index1 = -1;
        t.pregap = 0;
        if (ieq(tok[2], tl[2], "MODE1/2048")) {
            t.audio = 0;
            t.sector_size = 2048;
        } else if (ieq(tok[2], tl[2], "MODE1/2352")) {
            t.audio = 0;
            t.sector_size = 2352;
        } else if (ieq(tok[2], tl[2], "AUDIO")) {
            t.audio = 1;
            t.sector_size = 2352;
        } else {
            return fail(cp, "unsupported track mode (MODE1/2048, MODE1/2352 and AUDIO are)");
        }
        cp.ntracks++;
        return 0;
    }
    if (ieq(kw, kl, "INDEX")) {
        if (cp.ntracks == 0) return fail(cp, "INDEX before any TRACK");
        if (n < 3) return fail(cp, "INDEX needs a number and a time");
        cue_track_raw &t = cp.tracks[cp.ntracks - 1];
        // Index times count from the start of the track's own file; one given after a further FILE
        // line would be measured against the wrong file.
        if (t.file != cp.nfiles - 1) return fail(cp, "INDEX in another FILE than its TRACK");
        int idx = parse_int(tok[1], tl[1], 0, 99);
        int32_t f = parse_msf(tok[2], tl[2]);
        // Checked before the number is looked at, so higher indexes must be well formed too,
        // although they are not kept.
        if (idx < 0 || f < 0) return fail(cp, "bad INDEX");
        if (idx == 0) {
            if (t.index0 >= 0 || t.index1 >= 0) return fail(cp, "INDEX 00 must come once, before INDEX 01");
            t.index0 = f;
        } else if (idx == 1) {
            if (t.index1 >= 0) return fail(cp, "INDEX 01 given twice");
            // An absent INDEX 00 is -1 and passes. Equal times are allowed and mean no gap.
            if (t.index0 > f) return fail(cp, "INDEX 00 lies after INDEX 01");
            t.index1 = f;
        }
        // Higher indexes only mark points inside the track.
        return 0;
    }
    if (ieq(kw, kl, "PREGAP")) {
        if (cp.ntracks == 0) return fail(cp, "PREGAP before any TRACK");
        // A missing time falls into the same error as a malformed one.
        int32_t f = n >= 2 ? parse_msf(tok[1], tl[1]) : -1;
        if (f < 0) return fail(cp, "bad PREGAP");
        cue_track_raw &t = cp.tracks[cp.ntracks - 1];
        if (t.index0 >= 0 || t.index1 >= 0)
            return fail(cp, "PREGAP must come before the track's INDEX lines");
        // These sectors exist on the disc but not in the file, so they are kept apart from the
        // index times.
        t.pregap = (uint32_t)f;
        return 0;
    }
    if (ieq(kw, kl, "POSTGAP")) return fail(cp, "POSTGAP is not supported");
    // REM, CATALOG, TITLE, PERFORMER, SONGWRITER, FLAGS, ISRC, CDTEXTFILE: nothing to keep.
    return 0;
}

// The path of a file beside the sheet; -1 when it does not fit (a cut path could name another file).
int join_path(char *out, const char *cue_path, const char *name) {
    // Without a slash the name is used alone, relative to the working folder. A sheet in the root
    // gives dl = 0 and so "/name".
    const char *slash = strrchr(cue_path, '/');
#ifdef _WIN32
    // Either separator may end the folder here, so the later of the two counts.
    const char *bs = strrchr(cue_path, '\\');
    if (bs && (!slash || bs > slash)) slash = bs;
#endif
    int n;
    if (!slash) {
        n = snprintf(out, DISC_PATH_MAX, "%s", name);
    } else {
        size_t dl = (size_t)(slash - cue_path);
        if (dl >= DISC_PATH_MAX) return -1;
        n = snprintf(out, DISC_PATH_MAX, "%.*s/%s", (int)dl, cue_path, name);
    }
    // snprintf returns the length it needed, so a value of DISC_PATH_MAX or more means the path
    // was cut.
    return (n < 0 || n >= DISC_PATH_MAX) ? -1 : 0;
}

// Opens a file of the image for reading only when it is a regular file (a link to one counts). The
// kind is looked at first, so a FIFO or a device named by the user is never opened at all; the open
// itself does not wait (a FIFO swapped in after the look would block a plain open with the window
// frozen), and what was opened is looked at again before a byte is read. Null with
// *not_regular set when something other than a regular file is there.
FILE *open_regular(const char *path, int *not_regular) {
    *not_regular = 0;
    struct stat seen;
    if (stat(path, &seen) != 0) return nullptr;
    if (!S_ISREG(seen.st_mode)) {
        *not_regular = 1;
        return nullptr;
    }
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // ENXIO and the like mean a device swapped in after the look.
        *not_regular = errno == ENXIO || errno == ENODEV;
        return nullptr;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        *not_regular = 1;
        close(fd);
        return nullptr;
    }
    // Not waiting was wanted only for the open itself; the flag is taken off so that reads behave
    // as on a plain handle.
    int fl = fcntl(fd, F_GETFL);
    if (fl >= 0) fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
    FILE *fp = fdopen(fd, "rb");
    // The stream owns the descriptor only if fdopen succeeds; otherwise it must be closed here.
    if (!fp) close(fd);
    return fp;
}

// Asks the open handle rather than the path, so the size belongs to the file that will be read.
int file_size(FILE *fp, uint64_t *out) {
    struct stat st;
    if (fstat(fileno(fp), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    *out = (uint64_t)st.st_size;
    return 0;
}

// A sheet names its tracks on TRACK lines; text without one is some other file.
bool has_track_line(const char *text, size_t n) {
    // The word must start its line, apart from blanks, and be followed by a blank: "  TRACK 01
    // AUDIO" counts, "TRACKS" or "REM TRACK" does not.
    for (size_t i = 0; i < n;) {
        size_t j = i;
        while (j < n && (text[j] == ' ' || text[j] == '\t')) j++;
        if (n - j >= 6 && ieq(text + j, 5, "TRACK") && (text[j + 5] == ' ' || text[j + 5] == '\t'))
            return true;
        while (j < n && text[j] != '\n') j++;
        i = j + 1;
    }
    return false;
}

// How many CUE sheets folder holds (regular files named *.cue of a sheet's size whose text has a
// TRACK line, skip left out); the path of the first goes to out.
int sheets_in(const char *folder, const char *skip, char *out, size_t size) {
    // A folder that cannot be read counts as holding none.
    DIR *d = opendir(folder);
    if (!d) return 0;
    int found = 0;
    // Only the last part of skip is compared, since directory entries are bare names.
    const char *skip_name = skip ? strrchr(skip, '/') : nullptr;
    skip_name = skip_name ? skip_name + 1 : skip;
    size_t fl = strlen(folder);
    while (fl > 1 && folder[fl - 1] == '/') fl--;
    while (struct dirent *e = readdir(d)) {
        size_t n = strlen(e->d_name);
        // At least one character must come before ".cue", in any letter case.
        if (n < 5 || !ieq(e->d_name + n - 4, 4, ".cue")) continue;
        if (skip_name && !strcmp(e->d_name, skip_name)) continue;
        char path[DISC_PATH_MAX];
        if (snprintf(path, sizeof path, "%.*s/%s", (int)fl, folder, e->d_name) >= (int)sizeof path) continue;
        struct stat st;
        // The same 1 MiB limit that opening a sheet applies, so a file that would be refused for
        // its size is not suggested.
        if (stat(path, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0 || st.st_size >= (1 << 20))
            continue;
        int odd = 0;
        FILE *f = open_regular(path, &odd);
        if (!f) continue;
        // Only the first 64 KiB are looked at; being static, the buffer stays off the stack.
        static char head[65536];
        size_t k = fread(head, 1, sizeof head, f);
        fclose(f);
        if (memchr(head, 0, k) || !has_track_line(head, k)) continue;
        // Later finds raise the count but leave out alone, so out means something only when the
        // result is at least 1.
        if (++found == 1) snprintf(out, size, "%s", path);
    }
    closedir(d);
    return found;
}

// What to pass instead of path: the one sheet beside it when there is exactly one.
void what_to_pass(const char *path, char *out, size_t size) {
    // Cuts the path down to its folder: "/a/b.bin" gives "/a", "/b.bin" gives "/", and a bare name
    // gives ".".
    char folder[DISC_PATH_MAX];
    snprintf(folder, sizeof folder, "%s", path);
    char *slash = strrchr(folder, '/');
    if (slash == folder)
        folder[1] = 0;
    else if (slash)
        *slash = 0;
    else
        snprintf(folder, sizeof folder, ".");
    char sheet[DISC_PATH_MAX];
    // With several sheets there is no telling which one is meant, so only a single match is named.
    if (sheets_in(folder, path, sheet, sizeof sheet) == 1)
        snprintf(out, size, "pass the .cue sheet beside it: --disc \"%s\"", bv_text_shown(sheet).c_str());
    else
        snprintf(out, size, "pass the .cue sheet that came with your disc image's .bin files");
}

}  // namespace

// Needs an image that was zeroed or filled by the parser, because nfiles and the handles are
// trusted as they stand. Null handles are passed over, which lets it clean up a half-opened image,
// and the final clearing makes a second call do nothing.
void disc_close(disc_image *img) {
    for (int i = 0; i < img->nfiles; i++)
        if (img->fp[i]) fclose(img->fp[i]);
    free(img->entries);
    memset(img, 0, sizeof *img);
}

// Overwrites img without releasing what it held, so an image already open must be closed first.
// Each stage runs only while rc is 0, and the cleanup at the end serves both outcomes.
int disc_parse_cue(disc_image *img, const char *text, size_t len, const char *cue_path, int open_files,
                   const uint64_t *file_sizes) {
    memset(img, 0, sizeof *img);
    // On the heap because the names alone take about 25 KB; calloc gives the zero counts that
    // parsing starts from.
    cue_parse *cp = (cue_parse *)calloc(1, sizeof(cue_parse));
    if (!cp) return -1;
    cp->cue_path = cue_path;
    const char *p = text, *end = text + len;
    // A UTF-8 byte-order mark is harmless.
    if (len >= 3 && (uint8_t)p[0] == 0xEF && (uint8_t)p[1] == 0xBB && (uint8_t)p[2] == 0xBF) p += 3;
    int rc = 0;
    while (p < end && rc == 0) {
        const char *eol = p;
        while (eol < end && *eol != '\n' && *eol != '\r') eol++;
        // Counted before parsing, so messages number lines from 1.
        cp->line++;
        rc = parse_line(*cp, p, eol);
        p = eol;
        // Takes CR LF, a lone LF or a lone CR as one ending. At most one pair is consumed, so
        // blank lines still count.
        if (p < end && *p == '\r') p++;
        if (p < end && *p == '\n') p++;
    }
    if (rc == 0 && cp->ntracks == 0) {
        cp->line = 0;
        rc = fail(*cp, "no tracks");
    }
    // The layout below converts index1 to unsigned, so a missing one (-1) must be caught before
    // it.
    for (int i = 0; rc == 0 && i < cp->ntracks; i++) {
        if (cp->tracks[i].index1 < 0) {
            cp->line = 0;
            char msg[64];
            snprintf(msg, sizeof msg, "track %02d has no INDEX 01", cp->tracks[i].number);
            rc = fail(*cp, msg);
        }
    }
    if (rc == 0) {
        // The layout steps from file to file through their tracks, so a file without one would be
        // left out of it silently.
        for (int f = 0; f < cp->nfiles; f++) {
            int has = 0;
            for (int i = 0; i < cp->ntracks; i++) has |= cp->tracks[i].file == f;
            if (!has) {
                fprintf(stderr, "[disc] %s: FILE \"%s\" holds no track\n", bv_text_shown(cue_path).c_str(),
                        bv_text_shown(cp->names[f]).c_str());
                rc = -1;
                break;
            }
        }
    }
    // Set before the first open, so that a failure halfway lets disc_close reach the handles
    // opened so far; the rest are still null.
    img->nfiles = rc == 0 ? cp->nfiles : 0;
    uint64_t sizes[DISC_MAX_FILES] = {};
    for (int f = 0; rc == 0 && f < cp->nfiles; f++) {
        if (join_path(img->paths[f], cue_path, cp->names[f]) != 0) {
            fprintf(stderr, "[disc] %s: the path of \"%s\" is too long\n", bv_text_shown(cue_path).c_str(),
                    bv_text_shown(cp->names[f]).c_str());
            rc = -1;
            break;
        }
        if (open_files) {
            int odd = 0;
            img->fp[f] = open_regular(img->paths[f], &odd);
            if (odd) {
                fprintf(stderr, "[disc] %s: \"%s\" named by the sheet is not a regular file; refused\n",
                        bv_text_shown(cue_path).c_str(), bv_text_shown(img->paths[f]).c_str());
                rc = -1;
            } else if (!img->fp[f] || file_size(img->fp[f], &sizes[f]) != 0) {
                fprintf(stderr, "[disc] %s: cannot open \"%s\" named by the sheet\n",
                        bv_text_shown(cue_path).c_str(), bv_text_shown(img->paths[f]).c_str());
                rc = -1;
            }
        } else {
            // With no sizes given, each file is taken as 1 GiB, enough for ordinary sheets to lay
            // out.
            sizes[f] = file_sizes ? file_sizes[f] : (uint64_t)1 << 30;
        }
    }
    // Lay the tracks out: each FILE continues the disc where the previous one ended.
    uint64_t lba_base = 0, pregaps = 0;
    // Each pass takes the run of tracks that share one file, j0 up to but not including j1. Such
    // tracks are adjacent, because TRACK lines always join the latest FILE.
    for (int i = 0; rc == 0 && i < cp->ntracks;) {
        int f = cp->tracks[i].file;
        int j0 = i, j1 = i;
        while (j1 < cp->ntracks && cp->tracks[j1].file == f) j1++;
        uint64_t start_byte = 0, prev_start_frame = 0;
        int prev_size = 0;
        for (int j = j0; j < j1; j++) {
            const cue_track_raw &r = cp->tracks[j];
            // In the file a track begins at its INDEX 00 when it has one, so the gap belongs to
            // the track it precedes.
            uint64_t start_frame = (uint64_t)(r.index0 >= 0 ? r.index0 : r.index1);
            if (j == j0) {
                start_byte = start_frame * (uint64_t)r.sector_size;
            } else {
                // Starting after the previous INDEX 01 leaves that track at least one sector, and
                // keeps the subtraction below from going under zero.
                if (start_frame <= (uint64_t)cp->tracks[j - 1].index1) {
                    fprintf(stderr, "[disc] %s: track %02d starts before track %02d ends\n",
                            bv_text_shown(cue_path).c_str(), r.number, cp->tracks[j - 1].number);
                    rc = -1;
                    break;
                }
                // The stretch since the previous start is stored in the previous track's sector
                // size, so mixed files add up: 1,000 frames of 2,048 bytes put an audio track
                // after them at byte 2,048,000.
                start_byte += (start_frame - prev_start_frame) * (uint64_t)prev_size;
            }
            prev_start_frame = start_frame;
            prev_size = r.sector_size;
            // Added before the addresses are computed, because a PREGAP moves its own track as
            // well as the later ones.
            pregaps += r.pregap;
            disc_track &t = img->tracks[j];
            t.number = r.number;
            t.audio = r.audio;
            t.file = f;
            t.sector_size = r.sector_size;
            // Skips the gap held in the file: with INDEX 00 at frame 1,000 and INDEX 01 at 1,150,
            // the offset is 150 * 2,352 = 352,800 bytes past the start.
            t.offset = start_byte + ((uint64_t)r.index1 - start_frame) * (uint64_t)r.sector_size;
            uint64_t fad1 = DISC_FAD_BASE + lba_base + pregaps + (uint64_t)r.index1;
            uint64_t ffad = DISC_FAD_BASE + lba_base + pregaps + start_frame;
            uint64_t len;
            if (j + 1 < j1) {
                const cue_track_raw &nx = cp->tracks[j + 1];
                uint64_t nstart = (uint64_t)(nx.index0 >= 0 ? nx.index0 : nx.index1);
                len = nstart > (uint64_t)r.index1 ? nstart - (uint64_t)r.index1 : 0;
            } else {
                // The file's last track runs to the end of the file in whole sectors; a partial
                // one is dropped.
                len = sizes[f] > t.offset ? (sizes[f] - t.offset) / (uint64_t)r.sector_size : 0;
            }
            if (t.offset >= sizes[f] || len == 0) {
                fprintf(stderr, "[disc] %s: track %02d lies past the end of \"%s\" (truncated file?)\n",
                        bv_text_shown(cue_path).c_str(), r.number, bv_text_shown(cp->names[f]).c_str());
                rc = -1;
                break;
            }
            // Keeps the end address within 31 bits, so the casts to 32 bits below lose nothing.
            if (fad1 + len > 0x7FFFFFFFull) {
                fprintf(stderr, "[disc] %s: track %02d is too long\n", bv_text_shown(cue_path).c_str(),
                        r.number);
                rc = -1;
                break;
            }
            t.fad_index1 = (uint32_t)fad1;
            t.file_fad = (uint32_t)ffad;
            // Gives fad_index0 <= file_fad <= fad_index1. With lba_base 1,000, a PREGAP of 150 and
            // INDEX 01 at 0, the track starts at 1,150 and its file part at 1,300; the sectors
            // between have no bytes behind them.
            t.fad_index0 = (uint32_t)(ffad - r.pregap);
            t.length = (uint32_t)len;
            // The last track's end, counted from frame 0 of the file, is the number of frames the
            // file adds to the disc.
            if (j + 1 == j1) lba_base += (uint64_t)r.index1 + len;
        }
        i = j1;
    }
    if (rc == 0) {
        img->ntracks = cp->ntracks;
        const disc_track &last = img->tracks[img->ntracks - 1];
        img->end_fad = last.fad_index1 + last.length;
    }
    free(cp);
    // Also frees what a partial layout left behind, so callers need not close after a failure.
    if (rc != 0) disc_close(img);
    return rc;
}

// Screens the file before parsing it, so that a wrong file gets advice on what to pass instead of
// a syntax error. The order goes from kind to size, emptiness, NUL bytes and TRACK lines; the
// first test that fails prints its message and returns -1.
int disc_open(disc_image *img, const char *cue_path) {
    memset(img, 0, sizeof *img);
    int odd = 0;
    FILE *fp = open_regular(cue_path, &odd);
    // Saved at once, because later calls may change errno before the message is printed.
    int why = errno;
    if (odd) {
        struct stat st;
        if (stat(cue_path, &st) == 0 && S_ISDIR(st.st_mode)) {
            char sheet[DISC_PATH_MAX];
            int sheets = sheets_in(cue_path, nullptr, sheet, sizeof sheet);
            if (sheets == 1)
                fprintf(stderr,
                        "[disc] \"%s\" is a folder, not a CUE sheet; refused: pass the .cue inside it: "
                        "--disc \"%s\"\n",
                        bv_text_shown(cue_path).c_str(), bv_text_shown(sheet).c_str());
            else if (sheets > 1)
                fprintf(stderr,
                        "[disc] \"%s\" is a folder, not a CUE sheet; refused: pass one of the .cue sheets "
                        "inside it "
                        "with --disc\n",
                        bv_text_shown(cue_path).c_str());
            else
                fprintf(stderr,
                        "[disc] \"%s\" is a folder, not a CUE sheet; refused: it holds no .cue; pass the "
                        ".cue sheet "
                        "that came with your disc image's .bin files\n",
                        bv_text_shown(cue_path).c_str());
        } else {
            fprintf(
                stderr,
                "[disc] the sheet \"%s\" is not a regular file; refused: pass the .cue of your disc image\n",
                bv_text_shown(cue_path).c_str());
        }
        return -1;
    }
    if (!fp) {
        fprintf(stderr,
                "[disc] cannot open the sheet \"%s\": %s; pass the .cue of your disc image, e.g. --disc "
                "~/Games/game.cue\n",
                bv_text_shown(cue_path).c_str(), why == ENOENT ? "no such file" : strerror(why));
        return -1;
    }
    // A sheet is a few kilobytes; anything far larger is not one.
    enum { CUE_MAX = 1 << 20 };
    char *text = (char *)malloc(CUE_MAX);
    size_t n = text ? fread(text, 1, CUE_MAX, fp) : 0;
    // A full buffer means the file has 1 MiB or more, so a sheet of exactly that size is refused
    // as well.
    int too_big = text && n == CUE_MAX;
    uint64_t bytes = 0;
    // The real size is only for the message and must be asked for while the handle is open; the
    // bytes read stand in if that fails.
    if (file_size(fp, &bytes) != 0) bytes = n;
    fclose(fp);
    char pass[DISC_PATH_MAX + 64];
    if (!text || too_big) {
        free(text);
        what_to_pass(cue_path, pass, sizeof pass);
        fprintf(stderr,
                "[disc] \"%s\" is not a CUE sheet but a file of %llu MiB (a track of a disc image?); %s\n",
                bv_text_shown(cue_path).c_str(), (unsigned long long)(bytes >> 20), pass);
        return -1;
    }
    // Steps over a byte-order mark and then blanks, so a file with nothing else in it is reported
    // as empty.
    size_t lead =
        n >= 3 && (uint8_t)text[0] == 0xEF && (uint8_t)text[1] == 0xBB && (uint8_t)text[2] == 0xBF ? 3 : 0;
    while (lead < n && (text[lead] == ' ' || text[lead] == '\t' || text[lead] == '\r' || text[lead] == '\n'))
        lead++;
    if (lead == n) {
        free(text);
        fprintf(stderr,
                "[disc] the sheet \"%s\" is empty; pass the .cue that came with your disc image's .bin files "
                "(a copy made again if it is damaged)\n",
                bv_text_shown(cue_path).c_str());
        return -1;
    }
    // A sheet is text: a file with NUL bytes is some binary file (a track, a picture) named .cue.
    if (memchr(text, 0, n)) {
        free(text);
        what_to_pass(cue_path, pass, sizeof pass);
        fprintf(stderr, "[disc] \"%s\" is not a CUE sheet but a binary file (a sheet is text); %s\n",
                bv_text_shown(cue_path).c_str(), pass);
        return -1;
    }
    if (!has_track_line(text, n)) {
        free(text);
        what_to_pass(cue_path, pass, sizeof pass);
        fprintf(stderr, "[disc] \"%s\" is not a CUE sheet but some other text (it names no TRACK); %s\n",
                bv_text_shown(cue_path).c_str(), pass);
        return -1;
    }
    int rc = disc_parse_cue(img, text, n, cue_path, 1, nullptr);
    // The parser copies the names it keeps, so nothing in the image points into this text.
    free(text);
    return rc;
}

const disc_track *disc_track_get(const disc_image *img, int number) {
    if (number < 1 || number > img->ntracks) return nullptr;
    return &img->tracks[number - 1];
}

// The gap before a track counts as part of it. With INDEX 00 at 1,150 and INDEX 01 at 1,300,
// address 1,200 already finds that track.
const disc_track *disc_track_at(const disc_image *img, uint32_t fad) {
    for (int i = 0; i < img->ntracks; i++) {
        const disc_track &t = img->tracks[i];
        if (fad >= t.fad_index0 && fad < t.fad_index1 + t.length) return &t;
    }
    return nullptr;
}

namespace {
// Moves the handle's shared position, so each read seeks first. Fewer bytes than asked for is a
// failure.
int read_at(FILE *fp, uint64_t off, void *dst, size_t n) {
    if (fseeko(fp, (off_t)off, SEEK_SET) != 0) return -1;
    return fread(dst, 1, n, fp) == n ? 0 : -1;
}
}  // namespace

int disc_read_data(const disc_image *img, const disc_track *t, uint32_t sector, uint32_t count,
                   uint8_t *out) {
    if (!t || t->audio || t->file < 0 || t->file >= img->nfiles || !img->fp[t->file]) return -1;
    // Comparing count with what is left, rather than adding, cannot overflow.
    if (sector > t->length || count > t->length - sector) return -1;
    FILE *fp = img->fp[t->file];
    if (t->sector_size == 2048)
        return read_at(fp, t->offset + (uint64_t)sector * 2048, out, (size_t)count * 2048);
    constexpr uint32_t CHUNK = 64;
    // Raw sectors need a detour through a buffer; 64 at a time take 150,528 bytes, and each thread
    // has its own copy.
    static thread_local uint8_t raw[CHUNK * 2352];
    while (count) {
        uint32_t k = count < CHUNK ? count : CHUNK;
        if (read_at(fp, t->offset + (uint64_t)sector * 2352, raw, (size_t)k * 2352) != 0) return -1;
        // A raw MODE1 sector has 12 sync and 4 header bytes before its 2,048 bytes of user data;
        // the check bytes after them are dropped.
        for (uint32_t i = 0; i < k; i++) memcpy(out + (size_t)i * 2048, raw + (size_t)i * 2352 + 16, 2048);
        out += (size_t)k * 2048;
        sector += k;
        count -= k;
    }
    return 0;
}

int disc_read_audio(const disc_image *img, const disc_track *t, uint32_t fad, uint32_t count, uint8_t *out) {
    if (!t || t->sector_size != 2352 || t->file < 0 || t->file >= img->nfiles || !img->fp[t->file]) return -1;
    uint32_t end = t->fad_index1 + t->length;
    // The end is exclusive. The first two tests must hold for end - fad not to wrap.
    if (fad < t->fad_index0 || fad > end || count > end - fad) return -1;
    // PREGAP sectors have no bytes in the file and are filled with zeros. A request may straddle
    // the border: one of 10 sectors starting 4 before file_fad gets 4 silent sectors and 6 from
    // the file.
    if (fad < t->file_fad) {
        uint32_t k = t->file_fad - fad;
        if (k > count) k = count;
        memset(out, 0, (size_t)k * 2352);
        out += (size_t)k * 2352;
        fad += k;
        count -= k;
    }
    if (!count) return 0;
    // Offsets count from INDEX 01, but fad may lie in the gap before it, hence the signed
    // difference: 150 sectors earlier is 352,800 bytes below t->offset.
    uint64_t off = t->offset + ((int64_t)fad - (int64_t)t->fad_index1) * 2352;
    return read_at(img->fp[t->file], off, out, (size_t)count * 2352);
}
