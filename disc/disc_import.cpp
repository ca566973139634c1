// Import of the user's disc image: verify the data track by its digest, copy every track through a
// temporary folder, then move the folder into place in one rename (or one exchange with the earlier import).
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/text/bv_text.h"
#include "disc/bv_disc.h"
#include "platform/fs/bv_fs.h"
#include "platform/sha/bv_sha256.h"

namespace fs = std::filesystem;

namespace {

constexpr uint32_t CHUNK = 512;  // sectors between two progress reports

fs::path u8p(const std::string &s) {
    return fs::path(std::u8string(s.begin(), s.end()));
}

int ends_with_cue(const char *p) {
    size_t n = strlen(p);
    if (n < 4) return 0;
    const char *e = p + n - 4;
    return e[0] == '.' && (e[1] | 32) == 'c' && (e[2] | 32) == 'u' && (e[3] | 32) == 'e';
}

void to_hex(const uint8_t d[32], char hex[65]) {
    static const char digits[] = "0123456789abcdef";
    for (int i = 0; i < 32; i++) {
        hex[2 * i] = digits[d[i] >> 4];
        hex[2 * i + 1] = digits[d[i] & 15];
    }
    hex[64] = 0;
}

void msf(uint32_t frames, char out[9]) {
    snprintf(out, 9, "%02u:%02u:%02u", frames / 4500 % 100, frames / 75 % 60, frames % 75);
}

// The room the last import of this thread needed and found, for its message.
struct import_room {
    int64_t need = 0, free_bytes = 0;
    std::string folder;
};
thread_local import_room last_room;
thread_local std::string room_text;

// The bytes the import writes: every track file (in whole blocks of 4 KiB) and the sheet.
int64_t bytes_needed(const disc_image *img) {
    const int64_t block = 4096;
    int64_t need = block;  // the sheet
    for (int i = 0; i < img->ntracks; i++) {
        const disc_track &t = img->tracks[i];
        const int64_t bytes =
            t.audio ? ((int64_t)t.fad_index1 - t.fad_index0 + t.length) * 2352 : (int64_t)t.length * 2048;
        need += (bytes + block - 1) / block * block;
    }
    return need;
}

struct import_run {
    disc_image *img;
    bv_disc_progress_fn progress;
    void *user;
    int32_t done, total;
    int stop;
    uint8_t *buf;      // CHUNK raw sectors
    std::string full;  // the file whose write found the disk full (ENOSPC, EDQUOT)
};

bool disk_full(int err) {
    return err == ENOSPC || err == EDQUOT;
}

// A write that failed: a full disk is noted for the message the import ends with (said once the
// copied files are gone, with the room then free), anything else is said at once.
int32_t write_failed(import_run &r, const char *path, int err) {
    if (disk_full(err)) {
        r.full = path;
        return BV_DISC_ERR_NO_ROOM;
    }
    fprintf(stderr, "[disc] cannot write %s\n", bv_text_shown(path).c_str());
    return BV_DISC_ERR_WRITE;
}

// Reports one chunk; returns -1 when an earlier report asked to stop.
int before_chunk(import_run &r) {
    return r.stop ? -1 : 0;
}
void after_chunk(import_run &r, uint32_t sectors) {
    r.done += (int32_t)sectors;
    if (r.progress && r.progress(r.user, r.done, r.total) != 0) r.stop = 1;
}

// The digest runs on the processor's SHA instructions where it has them (mbedTLS otherwise).
// chunk: the sectors read between two reports (at most CHUNK).
int32_t digest_pass(import_run &r, const disc_track *t, char hex[65], uint32_t chunk = CHUNK) {
    bv_sha_ctx c;
    bv_sha_init(&c);
    int32_t rc = 0;
    for (uint32_t s = 0; rc == 0 && s < t->length; s += chunk) {
        if (before_chunk(r) != 0) {
            rc = BV_DISC_ERR_STOPPED;
            break;
        }
        uint32_t k = t->length - s < chunk ? t->length - s : chunk;
        if (disc_read_data(r.img, t, s, k, r.buf) != 0) {
            fprintf(stderr, "[disc] cannot read sector %u of the data track\n", s);
            rc = BV_DISC_ERR_NOT_SUPPORTED;
            break;
        }
        bv_sha_update(&c, r.buf, (size_t)k * 2048);
        after_chunk(r, k);
    }
    uint8_t d[32];
    if (bv_sha_final(&c, d) != 1 && rc == 0) rc = BV_DISC_ERR_NOT_SUPPORTED;
    if (rc == 0) to_hex(d, hex);
    return rc;
}

struct track_fill {
    import_run *r;
    const disc_track *t;
    const char *path;
    int32_t rc;
};

int fill_track(void *user, int fd) {
    track_fill &f = *(track_fill *)user;
    import_run &r = *f.r;
    const disc_track *t = f.t;
    // Data tracks keep their 2048-byte user data; audio tracks their raw sectors with the pregap.
    uint32_t first = t->audio ? t->fad_index0 : 0;
    uint32_t count = t->audio ? t->fad_index1 + t->length - t->fad_index0 : t->length;
    size_t bytes = t->audio ? 2352 : 2048;
    for (uint32_t s = 0; s < count; s += CHUNK) {
        if (before_chunk(r) != 0) {
            f.rc = BV_DISC_ERR_STOPPED;
            return 0;
        }
        uint32_t k = count - s < CHUNK ? count - s : CHUNK;
        int rd =
            t->audio ? disc_read_audio(r.img, t, first + s, k, r.buf) : disc_read_data(r.img, t, s, k, r.buf);
        if (rd != 0) {
            fprintf(stderr, "[disc] cannot read track %02d of the image\n", t->number);
            f.rc = t->audio ? BV_DISC_ERR_OPEN : BV_DISC_ERR_NOT_SUPPORTED;
            return 0;
        }
        if (!bv_fs_write_all(fd, r.buf, bytes * k)) {
            f.rc = write_failed(r, f.path, errno);
            return 0;
        }
        after_chunk(r, k);
    }
    return 1;
}

// Each file goes through the file layer's atomic write ("<name>.new", then renamed into place).
int32_t copy_track(import_run &r, const disc_track *t, const fs::path &dir) {
    char name[16];
    snprintf(name, sizeof name, t->audio ? "track%02d.bin" : "track%02d.iso", t->number);
    fs::path p = dir / name, tmp = dir / (std::string(name) + ".new");
    track_fill f = {&r, t, p.c_str(), 0};
    if (bv_fs_write_atomic(p.c_str(), tmp.c_str(), 0644, fill_track, &f) != 1 && f.rc == 0)
        f.rc = write_failed(r, p.c_str(), errno);
    return f.rc;
}

int32_t write_sheet(import_run &r, const disc_image *img, const fs::path &dir) {
    fs::path p = dir / "bv.cue";
    std::string text;
    char line[128];
    for (int i = 0; i < img->ntracks; i++) {
        const disc_track &t = img->tracks[i];
        char a[9], b[9];
        if (t.audio) {
            msf(t.fad_index1 - t.fad_index0, b);
            snprintf(line, sizeof line, "FILE \"track%02d.bin\" BINARY\n  TRACK %02d AUDIO\n", t.number,
                     t.number);
            text += line;
            if (t.fad_index1 > t.fad_index0) text += "    INDEX 00 00:00:00\n";
            snprintf(line, sizeof line, "    INDEX 01 %s\n", b);
            text += line;
        } else {
            snprintf(line, sizeof line, "FILE \"track%02d.iso\" BINARY\n  TRACK %02d MODE1/2048\n", t.number,
                     t.number);
            text += line;
            // The data file starts at INDEX 01; a pregap before it stays a gap so the addresses hold.
            if (t.fad_index1 > t.fad_index0) {
                msf(t.fad_index1 - t.fad_index0, a);
                snprintf(line, sizeof line, "    PREGAP %s\n", a);
                text += line;
            }
            text += "    INDEX 01 00:00:00\n";
        }
    }
    if (bv_fs_save(p.c_str(), text.data(), text.size()) != 1) return write_failed(r, p.c_str(), errno);
    return 0;
}

void sync_dir(const fs::path &dir) {
    FILE *fp = fopen(dir.c_str(), "r");
    if (fp) {
        fsync(fileno(fp));
        fclose(fp);
    }
}

int exchange_folders(const char *a, const char *b) {
    return renameat2(AT_FDCWD, a, AT_FDCWD, b, RENAME_EXCHANGE);
}

// Replaces the earlier import in the folder dest with the finished folder tmp. Both are exchanged in
// one step, so the earlier disc stays in use until the new one is complete in its place; on a file
// system that cannot exchange two folders, dest goes aside as dest + "_anterior" for the moment
// between two renames (a program ended in that moment leaves the earlier disc whole under that name,
// and the launcher puts it back). A failure leaves dest as it was.
int32_t replace_folder(const fs::path &tmp, const fs::path &dest) {
    std::error_code ec;
    if (bv_disc_exchange(tmp.c_str(), dest.c_str()) == 0) {
        // The earlier disc is now at tmp.
        fs::remove_all(tmp, ec);
        return 0;
    }
    const int e = errno;
    if (e != EINVAL && e != ENOSYS && e != EOPNOTSUPP) {
        fprintf(stderr, "[disc] cannot move the imported disc into place: %s\n", strerror(e));
        return BV_DISC_ERR_RENAME;
    }
    fs::path aside = dest;
    aside += "_anterior";
    // An older one is a disc from before the one in use.
    fs::remove_all(aside, ec);
    fs::rename(dest, aside, ec);
    if (!ec) {
        fs::rename(tmp, dest, ec);
        std::error_code ec2;
        if (ec)
            fs::rename(aside, dest, ec2);
        else
            fs::remove_all(aside, ec2);
    }
    if (ec) {
        fprintf(stderr, "[disc] cannot move the imported disc into place: %s\n", ec.message().c_str());
        return BV_DISC_ERR_RENAME;
    }
    return 0;
}

// Moves the finished folder to dest. A folder with an earlier import is replaced whole; a file or an
// empty folder at dest gives way, a file only set aside until the rename has succeeded, so a failed
// rename loses nothing.
int32_t move_into_place(const fs::path &tmp, const fs::path &dest) {
    std::error_code ec;
    fs::file_status st = fs::symlink_status(dest, ec);
    fs::path aside;
    int was_empty_dir = 0;
    fs::path parent = dest.parent_path();
    if (parent.empty()) parent = ".";
    if (!ec && fs::exists(st)) {
        if (fs::is_directory(st)) {
            if (!fs::is_empty(dest, ec) || ec) {
                int32_t rc = replace_folder(tmp, dest);
                if (rc == 0) sync_dir(parent);
                return rc;
            }
            fs::remove(dest, ec);
            was_empty_dir = !ec;
        } else {
            aside = dest;
            aside += "_importando.prev";
            fs::remove(aside, ec);
            fs::rename(dest, aside, ec);
            if (ec) aside.clear();
        }
    }
    fs::rename(tmp, dest, ec);
    if (ec) {
        fprintf(stderr, "[disc] cannot move the imported disc into place: %s\n", ec.message().c_str());
        std::error_code ec2;
        if (!aside.empty()) fs::rename(aside, dest, ec2);
        if (was_empty_dir) fs::create_directory(dest, ec2);
        return BV_DISC_ERR_RENAME;
    }
    if (!aside.empty()) fs::remove(aside, ec);
    sync_dir(parent);
    return 0;
}

// The bytes of the regular files below a folder (links are not followed).
int64_t tree_bytes(const fs::path &dir) {
    std::error_code ec;
    int64_t total = 0;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e2;
        if (fs::is_regular_file(it->symlink_status(e2))) {
            const uintmax_t n = it->file_size(e2);
            if (!e2) total += static_cast<int64_t>(n);
        }
    }
    return total;
}

bool cannot_lock(int err) {
    return err == ENOLCK || err == EOPNOTSUPP || err == ENOSYS || err == EINVAL;
}

// bv_disc_drop_stopped_import on the destination as given (no separator at its end).
int drop_stopped(const std::string &dest) {
    const std::string tmp = dest + "_importando";
    struct stat st;
    if (lstat(tmp.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return 0;
    // The lock tells a running import (it holds its folder's lock until it ends) from a stopped one.
    const int fd = bv_fs_lock_folder(tmp.c_str());
    if (fd < 0) return errno == EWOULDBLOCK ? -1 : cannot_lock(errno) ? -2 : 0;
    // Still the folder that was locked (not a link put in its place since).
    struct stat held;
    const bool same = fstat(fd, &held) == 0 && lstat(tmp.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
                      st.st_dev == held.st_dev && st.st_ino == held.st_ino;
    if (!same) {
        bv_fs_unlock_folder(fd);
        return 0;
    }
    char mb[32];
    bv_fs_megabytes(mb, sizeof mb, tree_bytes(u8p(tmp)), 1);
    const int gone = bv_fs_remove_tree(tmp.c_str());
    const int e = errno;
    bv_fs_unlock_folder(fd);
    if (!gone) {
        fprintf(stderr, "[disc] cannot remove %s (%s), left by an import that was stopped: %s\n",
                bv_text_shown(tmp).c_str(), mb, strerror(e));
        return 0;
    }
    fprintf(stderr, "[disc] removed %s (%s), left by an import that was stopped before it ended\n",
            bv_text_shown(tmp).c_str(), mb);
    return 1;
}

// Makes the import's folder tmp (for dest) empty and takes its lock into *lock (-1 where the file
// system cannot lock). 0, or BV_DISC_ERR_WRITE with its line when another import writes there or the
// folder cannot be made.
int32_t make_import_folder(const fs::path &tmp, const fs::path &dest, int *lock) {
    *lock = -1;
    for (int tries = 0; tries < 3; ++tries) {
        const int left = drop_stopped(dest.string());
        std::error_code ec;
        if (left == -1) {
            fprintf(stderr, "[disc] another import is writing %s: this one stops\n",
                    bv_text_shown(tmp.string()).c_str());
            return BV_DISC_ERR_WRITE;
        }
        // Without locks nobody can tell a running import: the folder is taken, as it always was; a
        // file or a link in its place goes (a link as a link).
        if (left == -2)
            fs::remove_all(tmp, ec);
        else
            bv_fs_remove(tmp.c_str());
        ec.clear();
        fs::create_directories(tmp, ec);
        if (ec) {
            fprintf(stderr, "[disc] cannot create %s: %s\n", bv_text_shown(tmp.string()).c_str(),
                    ec.message().c_str());
            return BV_DISC_ERR_WRITE;
        }
        // What could not be removed (a file of another user in it) is never carried into datos.
        if (!fs::is_empty(tmp, ec) || ec) {
            fprintf(stderr, "[disc] cannot empty %s\n", bv_text_shown(tmp.string()).c_str());
            return BV_DISC_ERR_WRITE;
        }
        const int fd = bv_fs_lock_folder(tmp.c_str());
        if (fd < 0 && cannot_lock(errno)) return 0;
        struct stat held, st;
        if (fd >= 0 && fstat(fd, &held) == 0 && lstat(tmp.c_str(), &st) == 0 && st.st_dev == held.st_dev &&
            st.st_ino == held.st_ino) {
            *lock = fd;
            return 0;
        }
        // Another program's start-up took the new folder away in that moment: once more.
        bv_fs_unlock_folder(fd);
    }
    fprintf(stderr, "[disc] cannot hold %s for the import\n", bv_text_shown(tmp.string()).c_str());
    return BV_DISC_ERR_WRITE;
}

int sector0_has_ids(const disc_image *img, const disc_track *t, const bv_disc_facts *f) {
    uint8_t s0[2048];
    if (disc_read_data(img, t, 0, 1, s0) != 0) return 0;
    return disc_bytes_hold(s0, sizeof s0, f->product) && disc_bytes_hold(s0, sizeof s0, f->version);
}

void room_line(const char *lead) {
    char a[32], b[32];
    bv_fs_megabytes(a, sizeof a, last_room.need, 1);
    bv_fs_megabytes(b, sizeof b, last_room.free_bytes, 0);
    fprintf(stderr, "[disc] %sno room on the disk: the disc needs %s free in %s, and %s are free\n", lead, a,
            bv_text_shown(last_room.folder).c_str(), b);
}

// *full receives the file whose write found the disk full (the result is then BV_DISC_ERR_NO_ROOM).
// *owned is set once tmp is this import's folder (its lock in *lock, -1 without one): the caller
// removes it on failure and lets the lock go at the end.
int32_t import_body(disc_image *img, const fs::path &tmp, const fs::path &dest, bv_disc_progress_fn progress,
                    void *user, int32_t *audio_tracks, const bv_disc_facts *facts, std::string *full,
                    bool *owned, int *lock) {
    const disc_track *t1 = disc_track_get(img, 1);
    if (!t1 || t1->audio || t1->length != facts->data_sectors) {
        fprintf(stderr, "[disc] track 1 is not a data track of exactly %u sectors\n", facts->data_sectors);
        return BV_DISC_ERR_NOT_SUPPORTED;
    }
    // The room is looked at before the long read of the digest, and before anything is written.
    {
        fs::path folder = dest.parent_path();
        if (folder.empty()) folder = ".";
        int64_t room = 0;
        const int64_t need = bytes_needed(img);
        const bool enough = bv_fs_room_for(tmp.c_str(), need, &room);
        // Kept also when there is room: a write that finds the disk full later names the same need.
        last_room = {need, room, folder.string()};
        if (!enough) {
            room_line("");
            return BV_DISC_ERR_NO_ROOM;
        }
    }
    import_run r = {img, progress, user, 0, 0, 0, nullptr, {}};
    int64_t total = 2 * (int64_t)t1->length;
    for (int i = 1; i < img->ntracks; i++) {
        const disc_track &t = img->tracks[i];
        total += (int64_t)(t.fad_index1 - t.fad_index0) + t.length;
    }
    r.total = total > INT32_MAX ? INT32_MAX : (int32_t)total;
    r.buf = (uint8_t *)malloc((size_t)CHUNK * 2352);
    if (!r.buf) return BV_DISC_ERR_WRITE;
    char hex[65];
    int32_t rc = digest_pass(r, t1, hex);
    if (rc == 0) {
        if (facts->data_sha256) {
            if (strcmp(hex, facts->data_sha256) != 0) {
                fprintf(stderr, "[disc] data track SHA-256 %s (expected %s)\n", hex, facts->data_sha256);
                rc = BV_DISC_ERR_NOT_SUPPORTED;
            }
        } else if (!sector0_has_ids(img, t1, facts)) {
            fprintf(stderr, "[disc] this is not the supported disc (%s %s)\n", facts->product,
                    facts->version);
            rc = BV_DISC_ERR_NOT_SUPPORTED;
        } else {
            fprintf(stderr, "[disc] data track SHA-256 %s (no expected digest known yet)\n", hex);
        }
    }
    if (rc == 0) {
        rc = make_import_folder(tmp, dest, lock);
        *owned = rc == 0;
    }
    int32_t audio = 0;
    for (int i = 0; rc == 0 && i < img->ntracks; i++) {
        rc = copy_track(r, &img->tracks[i], tmp);
        audio += img->tracks[i].audio;
    }
    if (rc == 0) rc = write_sheet(r, img, tmp);
    if (rc == 0 && r.stop) rc = BV_DISC_ERR_STOPPED;
    free(r.buf);
    *full = r.full;
    if (rc == 0) rc = move_into_place(tmp, dest);
    if (rc == 0 && audio_tracks) *audio_tracks = audio;
    return rc;
}

}  // namespace

int (*bv_disc_exchange)(const char *a, const char *b) = exchange_folders;

int32_t bv_disc_import_ex(const char *image_path, const char *dest, bv_disc_progress_fn progress, void *user,
                          int32_t *audio_tracks, const bv_disc_facts *facts) {
    if (audio_tracks) *audio_tracks = 0;
    if (!dest || !*dest)
        return image_path && ends_with_cue(image_path) ? BV_DISC_ERR_WRITE : BV_DISC_ERR_NOT_CUE;
    std::string d(dest);
    while (d.size() > 1 && (d.back() == '/' || d.back() == '\\')) d.pop_back();
    fs::path destp = u8p(d), tmp = u8p(d + "_importando");
    // What a stopped import left goes first (not a folder another import holds).
    drop_stopped(d);
    disc_image *img = nullptr;
    std::string full;
    bool owned = false;
    int lock = -1;
    int32_t rc;
    if (!image_path || !ends_with_cue(image_path)) {
        rc = BV_DISC_ERR_NOT_CUE;
    } else if (!(img = (disc_image *)calloc(1, sizeof(disc_image)))) {
        rc = BV_DISC_ERR_OPEN;
    } else if (disc_open(img, image_path) != 0) {
        rc = BV_DISC_ERR_OPEN;
    } else {
        rc = import_body(img, tmp, destp, progress, user, audio_tracks, facts, &full, &owned, &lock);
        disc_close(img);
    }
    free(img);
    // Only this import's own folder: one another import holds stays.
    if (rc != 0 && owned) {
        std::error_code ec;
        fs::remove_all(tmp, ec);
    }
    bv_fs_unlock_folder(lock);
    if (!full.empty()) {
        // The disk filled after the room check (another program took the room): the room free now that
        // the copied files are gone, with the same need as the check.
        int64_t room = 0;
        bv_fs_room_for(tmp.c_str(), INT64_MAX, &room);
        last_room.free_bytes = room;
        room_line(("cannot write " + bv_text_shown(full) + ": ").c_str());
    }
    return rc;
}

int32_t bv_disc_import(const char *image_path, const char *dest, bv_disc_progress_fn progress, void *user,
                       int32_t *audio_tracks) {
    return bv_disc_import_ex(image_path, dest, progress, user, audio_tracks, &bv_disc_supported);
}

int bv_disc_drop_stopped_import(const char *dest) {
    if (!dest || !*dest) return 0;
    std::string d(dest);
    while (d.size() > 1 && (d.back() == '/' || d.back() == '\\')) d.pop_back();
    return drop_stopped(d);
}

int32_t bv_disc_image_audio_tracks(const char *image_path) {
    disc_image *img = (disc_image *)calloc(1, sizeof(disc_image));
    if (!img) return -1;
    int32_t n = -1;
    if (disc_open(img, image_path) == 0) {
        n = 0;
        for (int i = 0; i < img->ntracks; i++) n += img->tracks[i].audio;
        disc_close(img);
    }
    free(img);
    return n;
}

int32_t bv_disc_image_precheck(const char *image_path, const bv_disc_facts *facts, int32_t *audio_tracks) {
    *audio_tracks = 0;
    // A sheet of nothing but blanks says so, not that its track files are missing. Only a regular
    // file is opened for that look: a FIFO or a device goes on to the open below, which names it.
    int sheet_fd = bv_fs_open_regular(image_path);
    FILE *f = sheet_fd < 0 ? nullptr : fdopen(sheet_fd, "rb");
    if (!f && sheet_fd >= 0) close(sheet_fd);
    if (f) {
        int c, blank = 1;
        while (blank && (c = fgetc(f)) != EOF) blank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
        fclose(f);
        if (blank) return BV_DISC_ERR_EMPTY_SHEET;
    }
    disc_image *img = (disc_image *)calloc(1, sizeof(disc_image));
    if (!img) return BV_DISC_ERR_OPEN;
    int32_t rc = BV_DISC_ERR_OPEN;
    if (disc_open(img, image_path) == 0) {
        const disc_track *t = disc_track_get(img, 1);
        bool ok = t && !t->audio && t->length == facts->data_sectors && sector0_has_ids(img, t, facts);
        rc = ok ? BV_DISC_OK : BV_DISC_ERR_NOT_SUPPORTED;
        for (int i = 0; ok && i < img->ntracks; i++) *audio_tracks += img->tracks[i].audio;
        disc_close(img);
    }
    free(img);
    return rc;
}

const char *bv_disc_import_message(int32_t code, int es) {
    switch (code) {
    case BV_DISC_OK: return es ? "" : "";
    case BV_DISC_ERR_NOT_CUE: return es ? "Elige el fichero .cue." : "Choose the .cue file.";
    case BV_DISC_ERR_STOPPED: return es ? "Cancelado." : "Cancelled.";
    case BV_DISC_ERR_NOT_SUPPORTED:
        return es ? "Esa imagen no es Brimvale (USA) o está dañada: la huella de su pista de datos no "
                    "coincide."
                  : "That image is not Brimvale (USA) or it is damaged: its data track does not match.";
    case BV_DISC_ERR_OPEN: return es ? "No se puede leer esa imagen." : "Cannot read that image.";
    case BV_DISC_ERR_NO_ROOM: {
        char a[32], b[32];
        bv_fs_megabytes(a, sizeof a, last_room.need, 1);
        bv_fs_megabytes(b, sizeof b, last_room.free_bytes, 0);
        room_text = es ? std::string("No hay sitio en el disco: el disco necesita ") + a + " libres en " +
                             last_room.folder + " y hay " + b + " libres."
                       : std::string("No room on the disk: the disc needs ") + a + " free in " +
                             last_room.folder + ", and " + b + " are free.";
        return room_text.c_str();
    }
    case BV_DISC_ERR_EMPTY_SHEET:
        return es ? "Ese .cue está vacío: elige el .cue que venía con los .bin de tu imagen."
                  : "That .cue is empty: choose the .cue that came with your image's .bin files.";
    default:
        return es ? "No se pudieron copiar los datos del disco (¿espacio libre?)."
                  : "Could not copy the disc data (free space?).";
    }
}

int (*bv_disc_stop_asked)(void);

namespace {
// The request to end, asked after every run of sectors of the start-up's digest.
int stop_asked(void *, int32_t, int32_t) {
    return bv_disc_stop_asked && bv_disc_stop_asked() ? 1 : 0;
}
// The start-up's digest reads this many sectors between two looks at the request: on a slow drive
// a look comes at least every few reads.
constexpr uint32_t DIGEST_RUN = 64;
}  // namespace

int bv_disc_data_sha256(const disc_image *img, const disc_track *t, char hex[65]) {
    import_run r = {
        (disc_image *)img, stop_asked, nullptr, 0, 0, 0, (uint8_t *)malloc((size_t)CHUNK * 2352), {}};
    if (!r.buf) return -1;
    r.stop = stop_asked(nullptr, 0, 0);
    int32_t rc = digest_pass(r, t, hex, DIGEST_RUN);
    free(r.buf);
    return rc == 0 ? 0 : rc == BV_DISC_ERR_STOPPED ? BV_DISC_ERR_STOPPED : -1;
}
