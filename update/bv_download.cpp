#include "update/bv_download.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "platform/fs/bv_fs.h"
#include "platform/sha/bv_sha256.h"
#include "update/bv_http.h"
#include "update/bv_net.h"

int bv_dl_pause_step_ms = 100;
ssize_t (*bv_dl_pwrite)(int fd, const void *buf, size_t n, off_t at) = pwrite;

namespace {
struct dl_job {
    const bv_download_part *parts;
    int count;
    char sha256[65];  // lower case
    std::string part_path;
    std::string map_path;
    std::vector<dl_block> blocks;
    std::string states;
    std::mutex map_mutex;
    size_t cursor = 0;
    bool error = false;
    bool range_ignored = false;
    std::atomic<bool> no_room{false};  // a write found the disk full
    // The server's answer was refused for its content (a range from the wrong offset, more bytes than
    // asked for, a file of another size): the unfinished file would only repeat the fault, so it goes.
    std::atomic<bool> refused{false};
    char error_text[512] = {0};
    BvTask *task;
    int fd = -1;
};

struct sink_ctx {
    dl_job *job;
    uint64_t out_offset;
    uint64_t expected;
    uint64_t written;
    bool write_failed;
    bool too_much;  // the answer went on past the bytes asked for
};
}  // namespace

int bv_dl_blocks(const bv_download_part *parts, int count, dl_block *out, int max) {
    int n = 0;
    uint64_t base = 0;
    for (int i = 0; i < count; i++) {
        uint64_t size = parts[i].size > 0 ? (uint64_t)parts[i].size : 0;
        for (uint64_t off = 0; off < size; off += BV_DL_BLOCK) {
            if (out && n < max) {
                out[n].part = i;
                out[n].offset = off;
                out[n].length = size - off < BV_DL_BLOCK ? size - off : BV_DL_BLOCK;
                out[n].out_offset = base + off;
            }
            n++;
        }
        base += size;
    }
    return n;
}

static int block_sink(void *vctx, const void *data, size_t len) {
    sink_ctx *s = (sink_ctx *)vctx;
    if (bv_task_cancelled(s->job->task) || s->job->refused) return 0;
    if (s->written + len > s->expected) {
        s->too_much = true;
        return 0;
    }
    // A positioned write: workers share the file without moving a common offset.
    const char *p = (const char *)data;
    size_t left = len;
    off_t at = (off_t)(s->out_offset + s->written);
    while (left) {
        ssize_t w = bv_dl_pwrite(s->job->fd, p, left, at);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            if (w < 0 && (errno == ENOSPC || errno == EDQUOT)) s->job->no_room = true;
            s->write_failed = true;
            return 0;
        }
        p += w;
        left -= (size_t)w;
        at += w;
    }
    s->written += len;
    bv_task_add(s->job->task, (int64_t)len);
    return 1;
}

// The map goes through the shared atomic save, so a crash never leaves a half-written map.
static bool save_map(dl_job *job) {
    std::string text = std::string(job->sha256, 64) + "\n" + job->states + "\n";
    return bv_fs_save(job->map_path.c_str(), text.data(), text.size()) == 1;
}

// The last error of a transfer, kept as the download's message unless its content was refused.
static void set_job_error(dl_job *job, const char *msg) {
    std::lock_guard<std::mutex> lock(job->map_mutex);
    if (job->refused) return;
    snprintf(job->error_text, sizeof job->error_text, "%s", msg);
}

// Refuses the download for the content the server sent: the first such message stays, and every
// transfer stops.
static void refuse(dl_job *job, const char *msg) {
    std::lock_guard<std::mutex> lock(job->map_mutex);
    if (job->refused.exchange(true)) return;
    snprintf(job->error_text, sizeof job->error_text, "%s", msg);
}

static const char *msg_other_file(void) {
    return bv_msg("el fichero del servidor no es el del manifiesto",
                  "the server file is not the one of the manifest");
}

static const char *msg_too_much(void) {
    return bv_msg("el servidor envió más datos de los pedidos",
                  "the server sent more data than was asked for");
}

// Pauses n seconds in short steps; false when cancelled meanwhile.
static bool pause_seconds(BvTask *task, int seconds) {
    int steps = seconds * 10;
    for (int i = 0; i < steps; i++) {
        if (bv_task_cancelled(task)) return false;
        usleep((useconds_t)bv_dl_pause_step_ms * 1000u);
    }
    return !bv_task_cancelled(task);
}

static int pause_for(int k) {
    int s = 2 << k;
    return s < 60 ? s : 60;
}

static void *dl_worker(void *arg) {
    dl_job *job = (dl_job *)arg;
    BvTask *task = job->task;
    for (;;) {
        size_t bi;
        {
            std::lock_guard<std::mutex> lock(job->map_mutex);
            if (job->error || job->range_ignored || bv_task_cancelled(task)) return nullptr;
            while (job->cursor < job->blocks.size() && job->states[job->cursor] == '1') job->cursor++;
            if (job->cursor >= job->blocks.size()) return nullptr;
            bi = job->cursor++;
        }
        const dl_block &b = job->blocks[bi];
        const bv_download_part &part = job->parts[b.part];
        bool done = false;
        for (int k = 0; k < BV_DL_TRIES; k++) {
            if (bv_task_cancelled(task) || job->refused) break;
            sink_ctx s{job, b.out_offset, b.length, 0, false, false};
            int status = 0;
            int64_t total = 0;
            char msg[512] = {0};
            int r = bv_http_get_cancellable(part.url, b.offset, b.offset + b.length - 1, block_sink, &s,
                                            &status, &total, msg, sizeof msg, task);
            if (status == BV_HTTP_RANGE_IGNORED) {
                // The server sends whole files for ranges: fetched part by part after the workers.
                bv_task_add(task, -(int64_t)s.written);
                std::lock_guard<std::mutex> lock(job->map_mutex);
                job->range_ignored = true;
                return nullptr;
            }
            // Answers refused for what they hold: bytes from another offset, more bytes than asked for,
            // or a file of another size than the manifest's.
            const bool other_file = (status == 206 || status == 200) && total != 0 && total != part.size;
            const char *refusal = status == BV_HTTP_WRONG_RANGE ? msg
                                  : other_file                  ? msg_other_file()
                                  : s.too_much                  ? msg_too_much()
                                                                : nullptr;
            if (!refusal && r == 1 && !s.write_failed && s.written == b.length &&
                (status == 206 || status == 200)) {
                done = true;
                break;
            }
            bv_task_add(task, -(int64_t)s.written);
            if (bv_task_cancelled(task)) break;
            if (refusal) refuse(job, refusal);
            // A refusal, this worker's or another's (which ended this transfer too), ends the block.
            if (job->refused) break;
            if (msg[0]) set_job_error(job, msg);
            if (status == 410 || status == 404 || status < 0 || s.write_failed) break;
            if (k + 1 < BV_DL_TRIES && !pause_seconds(task, pause_for(k))) break;
        }
        std::lock_guard<std::mutex> lock(job->map_mutex);
        if (!done) {
            if (!bv_task_cancelled(task)) job->error = true;
            return nullptr;
        }
        job->states[bi] = '1';
        save_map(job);
    }
}

static void make_parent_dirs(const char *dest) {
    std::string d(dest);
    size_t a = d.rfind('/'), b = d.rfind('\\');
    size_t cut = a == std::string::npos ? b : (b == std::string::npos ? a : (a > b ? a : b));
    if (cut == std::string::npos || cut == 0) return;
    d.resize(cut);
    bv_fs_mkdirs(d.c_str());
}

// A link planted at the map's name is not read (the download then starts over and the atomic save
// replaces the link itself).
static bool read_whole(const std::string &path, std::string *out) {
    int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st;
    if (fd < 0) return false;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return false;
    }
    FILE *f = fdopen(fd, "rb");
    if (!f) {
        close(fd);
        return false;
    }
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) {
        out->append(buf, n);
        if (out->size() > (64u << 20)) break;
    }
    fclose(f);
    return true;
}

static bool whole_part_fallback(dl_job *job, int64_t total) {
    BvTask *task = job->task;
    bv_task_set(task, 0, total);
    uint64_t out_offset = 0;
    for (int i = 0; i < job->count; i++) {
        const bv_download_part &part = job->parts[i];
        bool got = false;
        for (int k = 0; k < BV_DL_TRIES && !got; k++) {
            sink_ctx s{job, out_offset, (uint64_t)part.size, 0, false, false};
            int status = 0;
            int64_t t = 0;
            char msg[512] = {0};
            int r =
                bv_http_get_cancellable(part.url, 0, 0, block_sink, &s, &status, &t, msg, sizeof msg, task);
            if (r == 1 && !s.write_failed && !s.too_much && s.written == (uint64_t)part.size &&
                status == 200 && (t == 0 || t == part.size)) {
                got = true;
                break;
            }
            bv_task_add(task, -(int64_t)s.written);
            if (bv_task_cancelled(task)) return false;
            if (status == 200 && t != 0 && t != part.size) {
                refuse(job, msg_other_file());
                return false;
            }
            if (s.too_much) {
                refuse(job, msg_too_much());
                return false;
            }
            if (msg[0]) set_job_error(job, msg);
            if (bv_task_cancelled(task) || status < 0 || status == 404 || s.write_failed) return false;
            if (k + 1 < BV_DL_TRIES && !pause_seconds(task, pause_for(k))) return false;
        }
        if (!got) return false;
        out_offset += (uint64_t)part.size;
    }
    std::lock_guard<std::mutex> lock(job->map_mutex);
    for (char &c : job->states) c = '1';
    return true;
}

namespace {
// The whole-file digest, computed beside the per-part digests on its own thread: SHA-256 is
// sequential, and the two passes over the same bytes are independent.
struct whole_hash {
    int fd;
    uint64_t total;
    BvTask *task;
    std::atomic<int> *stop;
    bool fail;
    uint8_t digest[32];
};
}  // namespace

static const size_t kVerifyChunk = 4u << 20;

static bool read_at(int fd, unsigned char *buf, size_t n, uint64_t at) {
    while (n) {
        ssize_t r = pread(fd, buf, n, (off_t)at);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        buf += r;
        n -= (size_t)r;
        at += (uint64_t)r;
    }
    return true;
}

static void *whole_hash_thread(void *arg) {
    whole_hash *h = (whole_hash *)arg;
    unsigned char *buf = (unsigned char *)malloc(kVerifyChunk);
    bv_sha_ctx ctx;
    bv_sha_init(&ctx);
    h->fail = !buf;
    for (uint64_t at = 0; !h->fail && at < h->total;) {
        if (h->stop->load() || bv_task_cancelled(h->task)) {
            h->fail = true;
            break;
        }
        size_t want = h->total - at < kVerifyChunk ? (size_t)(h->total - at) : kVerifyChunk;
        if (!read_at(h->fd, buf, want, at)) {
            h->fail = true;
            break;
        }
        bv_sha_update(&ctx, buf, want);
        at += want;
    }
    if (!bv_sha_final(&ctx, h->digest)) h->fail = true;
    free(buf);
    return nullptr;
}

// Reads the .part from its start, part by part, comparing each part's digest; the first part
// that differs ends the reading. The whole-file digest goes to whole_hex.
static void verify_file(dl_job *job, int64_t total, bool *read_fail, int *bad_part, char whole_hex[65]) {
    BvTask *task = job->task;
    whole_hex[0] = 0;
    int fd = open(job->part_path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    unsigned char *buf = (unsigned char *)malloc(kVerifyChunk);
    if (fd < 0 || !buf) {
        *read_fail = true;
        free(buf);
        if (fd >= 0) close(fd);
        return;
    }
    std::atomic<int> stop{0};
    whole_hash wh{fd, (uint64_t)total, task, &stop, false, {0}};
    // With one part the part is the whole file: one pass gives both digests.
    bool single = job->count == 1;
    pthread_t tid;
    bool threaded = !single && pthread_create(&tid, nullptr, whole_hash_thread, &wh) == 0;
    // Without the thread the whole-file digest is made in the same pass.
    const bool whole_inline = !single && !threaded;
    bv_sha_ctx whole_ctx;
    if (whole_inline) bv_sha_init(&whole_ctx);
    uint64_t at = 0;
    for (int i = 0; i < job->count && !*read_fail; i++) {
        bv_sha_ctx pctx;
        bv_sha_init(&pctx);
        uint64_t left = (uint64_t)job->parts[i].size;
        while (left) {
            size_t want = left < kVerifyChunk ? (size_t)left : kVerifyChunk;
            if (!read_at(fd, buf, want, at)) {
                *read_fail = true;
                break;
            }
            bv_sha_update(&pctx, buf, want);
            if (whole_inline) bv_sha_update(&whole_ctx, buf, want);
            bv_task_add(task, (int64_t)want);
            left -= want;
            at += want;
            if (bv_task_cancelled(task)) {
                *read_fail = true;
                break;
            }
        }
        uint8_t d[32];
        char hex[65];
        const bool made = bv_sha_final(&pctx, d) == 1;
        if (!made) *read_fail = true;
        if (*read_fail) break;
        bv_sha256_hex(d, hex);
        if (single) memcpy(whole_hex, hex, sizeof hex);
        if (strcasecmp(hex, job->parts[i].sha256) != 0) {
            *bad_part = i;
            break;
        }
    }
    if (*read_fail || *bad_part >= 0) stop.store(1);
    if (threaded) {
        pthread_join(tid, nullptr);
        if (!*read_fail && *bad_part < 0) {
            if (wh.fail)
                *read_fail = true;
            else
                bv_sha256_hex(wh.digest, whole_hex);
        }
    } else if (whole_inline) {
        uint8_t d[32];
        const bool ok = bv_sha_final(&whole_ctx, d) == 1;
        if (!ok && !*read_fail && *bad_part < 0) *read_fail = true;
        bv_sha256_hex(d, whole_hex);
    }
    free(buf);
    close(fd);
}

// The folder part of the destination ("." when it has none).
static std::string folder_of(const char *dest) {
    std::string d(dest);
    size_t cut = d.rfind('/');
    if (cut == std::string::npos) return ".";
    return cut == 0 ? "/" : d.substr(0, cut);
}

std::string bv_megabytes(int64_t bytes, bool up) {
    char text[32];
    bv_fs_megabytes(text, sizeof text, bytes, up ? 1 : 0);
    return text;
}

// The text of the room check: the download needs `need` bytes in the folder, which has `room`.
static std::string no_room_text(int64_t need, const std::string &dir, int64_t room) {
    return std::string(bv_msg("no hay sitio en el disco: la descarga necesita ",
                              "no room on the disk: the download needs ")) +
           bv_megabytes(need, true) + bv_msg(" libres en ", " free in ") + dir + bv_msg(" y hay ", ", and ") +
           bv_megabytes(room, false) + bv_msg(" libres", " are free");
}

// The end of a download that found the disk full (it filled after the room check): the unfinished
// file and its map go, so the disk is not left full (the next save of the game goes to the same
// disk), and the text names the whole download's need and the room free once they are gone.
static int fail_no_room(dl_job *job, const char *dest, int64_t total) {
    unlink(job->part_path.c_str());
    unlink(job->map_path.c_str());
    std::string dir = folder_of(dest);
    std::string text =
        no_room_text(total, dir, bv_fs_free_bytes(dir.c_str())) +
        bv_msg("; se ha borrado la descarga a medias", "; the unfinished download was removed");
    bv_task_fail(job->task, text.c_str());
    return 0;
}

int bv_download(const bv_download_part *parts, int count, int64_t total, const char *sha256, const char *dest,
                BvTask *task, int threads) {
    dl_job job;
    job.parts = parts;
    job.count = count;
    job.task = task;
    job.part_path = std::string(dest) + ".part";
    job.map_path = std::string(dest) + ".part.map";

    int64_t sum = 0;
    bool sizes_ok = true;
    uint64_t block_count = 0;
    for (int i = 0; parts && i < count; i++) {
        // Sizes that overflow the sum could add up to any total and cut blocks far past the file.
        if (parts[i].size < 0 || __builtin_add_overflow(sum, parts[i].size, &sum))
            sizes_ok = false;
        else
            block_count += ((uint64_t)parts[i].size + BV_DL_BLOCK - 1) / BV_DL_BLOCK;
    }
    if (block_count > (uint64_t)INT32_MAX) sizes_ok = false;
    if (!parts || count <= 0 || !sizes_ok || total < 0 || sum != total || !sha256 || strlen(sha256) != 64) {
        bv_task_fail(task, bv_msg("manifiesto incoherente", "inconsistent manifest"));
        return 0;
    }
    for (int i = 0; i < 64; i++) job.sha256[i] = (char)tolower((unsigned char)sha256[i]);
    job.sha256[64] = 0;

    int n = bv_dl_blocks(parts, count, nullptr, 0);
    try {
        job.blocks.resize((size_t)n);
        job.states.assign((size_t)n, '0');
    } catch (...) {
        bv_task_fail(task, "memory");
        return 0;
    }
    bv_dl_blocks(parts, count, job.blocks.data(), n);
    make_parent_dirs(dest);

    // Resume only a download of this very file: same digest, full-size .part, a clean map.
    bool resume = false;
    std::string map;
    struct stat st;
    // The map must be exactly the one this block table writes: a map cut for another part layout
    // (more or fewer blocks) would mark other byte ranges as written.
    if (read_whole(job.map_path, &map) && map.size() == (size_t)n + 66 &&
        strncasecmp(map.c_str(), job.sha256, 64) == 0 && map[64] == '\n' && map[65 + (size_t)n] == '\n' &&
        lstat(job.part_path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == total) {
        resume = true;
        for (int i = 0; i < n; i++)
            if (map[65 + (size_t)i] != '0' && map[65 + (size_t)i] != '1') resume = false;
        if (resume) job.states = map.substr(65, (size_t)n);
    }
    // The room the rest of the download takes (the blocks a resumed one holds are on the disk already),
    // compared with the room left before anything is fetched or made.
    int64_t kept = 0;
    for (int i = 0; i < n; i++)
        if (resume && job.states[(size_t)i] == '1') kept += (int64_t)job.blocks[(size_t)i].length;
    const int64_t room = bv_fs_free_bytes(folder_of(dest).c_str());
    if (room >= 0 && room < total - kept) {
        if (!resume) {
            // A left-over of another download is of no use: it goes too.
            bv_fs_remove(job.part_path.c_str());
            bv_fs_remove(job.map_path.c_str());
        }
        bv_task_fail(task, no_room_text(total - kept, folder_of(dest), room).c_str());
        return 0;
    }
    if (!resume) {
        job.states.assign((size_t)n, '0');
        // Whatever is at the .part name goes first (a link is removed as a link, never followed; a
        // FIFO or an empty folder is removed too), and the new one is created afresh.
        bv_fs_remove(job.part_path.c_str());
        int fd = open(job.part_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        bool ok = fd >= 0;
        if (ok && total > 0) {
            char zero = 0;
            ok = bv_dl_pwrite(fd, &zero, 1, (off_t)(total - 1)) == 1;
            if (!ok && (errno == ENOSPC || errno == EDQUOT)) job.no_room = true;
        }
        if (fd >= 0 && close(fd) != 0) ok = false;
        if (job.no_room) return fail_no_room(&job, dest, total);
        if (!ok) {
            unlink(job.part_path.c_str());
            bv_task_fail(task, bv_msg("no se puede escribir el fichero (¿espacio libre?)",
                                      "cannot write the file (free space?)"));
            return 0;
        }
    }
    {
        std::lock_guard<std::mutex> lock(job.map_mutex);
        save_map(&job);
    }
    bv_task_set(task, kept, total);
    bv_task_phase(task, bv_msg("Descargando", "Downloading"));

    job.fd = open(job.part_path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (job.fd >= 0 && (fstat(job.fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        close(job.fd);
        job.fd = -1;
    }
    if (job.fd < 0) {
        job.error = true;
        snprintf(job.error_text, sizeof job.error_text, "%s",
                 bv_msg("no se puede abrir la descarga", "cannot open the download"));
    } else {
        int want = threads < 1 ? 1 : (threads > BV_DL_MAX_WORKERS ? BV_DL_MAX_WORKERS : threads);
        pthread_t ids[BV_DL_MAX_WORKERS];
        int started = 0;
        for (int i = 0; i < want; i++) {
            if (pthread_create(&ids[started], nullptr, dl_worker, &job) == 0) {
                pthread_setname_np(ids[started], "bv_dl");
                started++;
            }
        }
        for (int i = 0; i < started; i++) pthread_join(ids[i], nullptr);
        if (job.range_ignored && !job.error && !bv_task_cancelled(task)) {
            if (!whole_part_fallback(&job, total)) job.error = true;
        }
        // The blocks reach the disk before the file can be moved into place.
        if (!job.error && !bv_task_cancelled(task) && fsync(job.fd) != 0) {
            if (errno == ENOSPC || errno == EDQUOT) job.no_room = true;
            job.error = true;
        }
        if (close(job.fd) != 0) job.error = true;
        job.fd = -1;
    }

    if (job.no_room) return fail_no_room(&job, dest, total);
    if (job.refused) {
        // What the server sent is refused: the next try starts clean instead of repeating the fault on
        // the same unfinished file.
        unlink(job.part_path.c_str());
        unlink(job.map_path.c_str());
        std::string text = std::string(job.error_text) + bv_msg("; se ha borrado la descarga a medias",
                                                                "; the unfinished download was removed");
        bv_task_fail(task, text.c_str());
        return 0;
    }
    if (bv_task_cancelled(task)) {
        bv_task_fail(task, bv_msg("cancelado", "cancelled"));
        return 0;
    }
    if (job.error || job.states.find('0') != std::string::npos) {
        bv_task_fail(task, job.error_text[0]
                               ? job.error_text
                               : bv_msg("la descarga no se completó", "the download did not complete"));
        return 0;
    }

    // Verification: each part, then the whole file, before anything is moved into place.
    bv_task_phase(task, bv_msg("Comprobando", "Verifying"));
    bv_task_set(task, 0, total);
    bool read_fail = false;
    int bad_part = -1;
    char whole_hex[65];
    verify_file(&job, total, &read_fail, &bad_part, whole_hex);
    const char *mismatch = bv_msg("los datos descargados no coinciden (SHA-256); vuelve a intentarlo",
                                  "the downloaded data does not match (SHA-256); try again");
    if (read_fail) {
        bv_task_fail(task, bv_task_cancelled(task)
                               ? bv_msg("cancelado", "cancelled")
                               : bv_msg("no se pudo leer la descarga", "cannot read the download"));
        return 0;
    }
    if (bad_part >= 0) {
        // Only the damaged part is fetched again by the next call.
        std::lock_guard<std::mutex> lock(job.map_mutex);
        for (size_t i = 0; i < job.blocks.size(); i++)
            if (job.blocks[i].part == bad_part) job.states[i] = '0';
        save_map(&job);
        bv_task_fail(task, mismatch);
        return 0;
    }
    if (strcmp(whole_hex, job.sha256) != 0) {
        unlink(job.part_path.c_str());
        unlink(job.map_path.c_str());
        bv_task_fail(task, mismatch);
        return 0;
    }
    unlink(job.map_path.c_str());
    if (!bv_fs_move(job.part_path.c_str(), dest)) {
        bv_task_fail(task, bv_msg("no se pudo mover el fichero a su sitio (¿está el juego abierto?)",
                                  "could not move the file into place (is the game running?)"));
        return 0;
    }
    bv_task_finish(task);
    return 1;
}
