// The import: one case per result code with the destination and the temporary folder checked after
// each, progress cadence, the written sheet read back, and the supported-disc check.
#include <gtest/gtest.h>
#include <errno.h>
#include <signal.h>
#include <string.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "disc/bv_disc.h"
#include "platform/fs/bv_fs.h"
#include "common/long_path.h"
#include "disc/disc_fixture.h"

namespace {

std::string sha256_of(const std::string &path) {
    std::string out = path + ".sha";
    if (run("sha256sum '" + path + "' > '" + out + "'") != 0) return "";
    std::vector<uint8_t> b = read_bytes(out);
    return std::string(b.begin(), b.begin() + 64);
}

// A small disc: a 40-sector MODE1/2352 data track in one BIN with two audio tracks (INDEX 00/01),
// and a third audio track in its own file behind a PREGAP.
struct small_disc {
    std::string dir, cue, digest;
    bv_disc_facts facts;
    std::string product = "QT-40712", version = "V1.002";
    small_disc(const char *tag, uint32_t data_sectors = 40) {
        dir = tmp_dir(tag);
        std::vector<uint8_t> iso = iso_build({{"0KRNL.BIN;1", std::vector<uint8_t>(3000, 7)}},
                                             "KELDAR SYSTEM  QT-40712  V1.002", data_sectors);
        write_bytes(dir + "/data.iso", iso);
        digest = sha256_of(dir + "/data.iso");
        std::vector<uint8_t> bin = wrap_2352(iso);
        std::vector<uint8_t> a2(200 * 2352), a3(300 * 2352);
        for (size_t i = 0; i < a2.size(); i++) a2[i] = (uint8_t)(i * 3);
        for (size_t i = 0; i < a3.size(); i++) a3[i] = (uint8_t)(i * 5 + 1);
        bin.insert(bin.end(), a2.begin(), a2.end());
        bin.insert(bin.end(), a3.begin(), a3.end());
        write_bytes(dir + "/Game (USA).bin", bin);
        std::vector<uint8_t> a4(100 * 2352, 9);
        write_bytes(dir + "/t4.bin", a4);
        char text[1024];
        uint32_t d = data_sectors;
        auto m = [](uint32_t f, char *o) {
            snprintf(o, 16, "%02u:%02u:%02u", f / 4500, f / 75 % 60, f % 75);
        };
        char i2a[16], i2b[16], i3[16];
        m(d, i2a);
        m(d + 50, i2b);
        m(d + 200, i3);
        snprintf(text, sizeof text,
                 "FILE \"Game (USA).bin\" BINARY\r\n  TRACK 01 MODE1/2352\r\n    INDEX 01 00:00:00\r\n"
                 "  TRACK 02 AUDIO\r\n    INDEX 00 %s\r\n    INDEX 01 %s\r\n  TRACK 03 AUDIO\r\n    INDEX 01 "
                 "%s\r\n"
                 "FILE t4.bin BINARY\r\n  TRACK 04 AUDIO\r\n    PREGAP 00:01:00\r\n    INDEX 01 00:00:00\r\n",
                 i2a, i2b, i3);
        cue = dir + "/Game (USA).CUE";
        write_text(cue, text);
        facts = {"QT-40712", "V1.002", data_sectors, nullptr, nullptr, 0};
        facts.data_sha256 = digest.c_str();
    }
    ~small_disc() { run("rm -rf '" + dir + "'"); }
    // Sectors in the progress total: the data track twice, every other track with its pregap.
    uint32_t total() const { return 2 * facts.data_sectors + 200 + 300 + 175; }
};

struct progress_log {
    std::vector<std::pair<int32_t, int32_t>> calls;
    int stop_at = -1;  // call index whose report asks to stop
};
int log_progress(void *user, int32_t done, int32_t total) {
    progress_log *p = (progress_log *)user;
    p->calls.push_back({done, total});
    return (int)p->calls.size() - 1 == p->stop_at;
}

// The destination as a folder holding one file of an earlier import, or nothing.
void make_old_dest(const std::string &dest) {
    run("mkdir -p '" + dest + "'");
    write_text(dest + "/old.txt", "previous import");
}

struct dest_state {
    bool old_kept, tmp_gone;
};
dest_state state_of(const std::string &dest) {
    std::vector<uint8_t> b = read_bytes(dest + "/old.txt");
    return {std::string(b.begin(), b.end()) == "previous import", !file_exists(dest + "_importando")};
}

TEST(DiscImport, FailureCodesLeaveTheDestinationAsItWas) {
    small_disc d("imp_codes");
    std::string dest = d.dir + "/install/datos";
    bv_disc_facts wrong_size = d.facts, wrong_digest = d.facts, wrong_product = d.facts;
    wrong_size.data_sectors = 41;
    std::string bad_digest(64, 'a');
    wrong_digest.data_sha256 = bad_digest.c_str();
    wrong_product.data_sha256 = nullptr;
    wrong_product.product = "QT-99999";
    write_text(d.dir + "/nobin.cue", "FILE \"gone.bin\" BINARY\nTRACK 01 MODE1/2352\nINDEX 01 00:00:00\n");
    struct {
        const char *what;
        std::string image;
        const bv_disc_facts *facts;
        int32_t code;
        const char *line;  // expected in standard error
    } cases[] = {
        {"not a sheet", d.dir + "/data.iso", &d.facts, -6, ""},
        {"no sheet", d.dir + "/missing.cue", &d.facts, -1, "[disc] cannot open the sheet"},
        {"sheet naming a missing file", d.dir + "/nobin.cue", &d.facts, -1, "gone.bin"},
        {"wrong sector count", d.cue, &wrong_size, -2,
         "[disc] track 1 is not a data track of exactly 41 sectors"},
        {"wrong digest", d.cue, &wrong_digest, -2, nullptr},
        {"unknown digest, wrong product", d.cue, &wrong_product, -2, "[disc] this is not the supported disc"},
    };
    for (auto &k : cases) {
        SCOPED_TRACE(k.what);
        make_old_dest(dest);
        run("mkdir -p '" + dest + "_importando' && echo x > '" + dest + "_importando/track01.iso'");
        int32_t count = 99;
        testing::internal::CaptureStderr();
        EXPECT_EQ(bv_disc_import_ex(k.image.c_str(), dest.c_str(), nullptr, nullptr, &count, k.facts),
                  k.code);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(count, 0);
        if (k.line) {
            EXPECT_NE(err.find(k.line), std::string::npos) << err;
        }
        dest_state s = state_of(dest);
        EXPECT_TRUE(s.old_kept);
        EXPECT_TRUE(s.tmp_gone);
    }
    // The digest line, exactly.
    testing::internal::CaptureStderr();
    bv_disc_import_ex(d.cue.c_str(), dest.c_str(), nullptr, nullptr, nullptr, &wrong_digest);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[disc] data track SHA-256 " + d.digest + " (expected " + bad_digest + ")\n");
}

TEST(DiscImport, WriteFailuresAndStops) {
    small_disc d("imp_write");
    // -3: the temporary folder cannot be made (a file stands where its parent should be).
    write_text(d.dir + "/afile", "x");
    std::string blocked = d.dir + "/afile/datos";
    testing::internal::CaptureStderr();
    EXPECT_EQ(bv_disc_import_ex(d.cue.c_str(), blocked.c_str(), nullptr, nullptr, nullptr, &d.facts), -3);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(read_bytes(d.dir + "/afile"), std::vector<uint8_t>{'x'});

    // -3: a full disk half way through the first track (a file size limit in a child process).
    std::string dest = d.dir + "/datos";
    make_old_dest(dest);
    pid_t pid = fork();
    if (pid == 0) {
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit rl = {20 * 2048, 20 * 2048};
        setrlimit(RLIMIT_FSIZE, &rl);
        int32_t rc = bv_disc_import_ex(d.cue.c_str(), dest.c_str(), nullptr, nullptr, nullptr, &d.facts);
        _exit(rc == -3 ? 0 : 1);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << "a write failure did not give -3";
    EXPECT_TRUE(state_of(dest).old_kept);
    EXPECT_TRUE(state_of(dest).tmp_gone);

    // -4: the callback asks to stop at its second report; the import stops at the next chunk.
    for (int stop_at : {1, 2}) {
        progress_log log;
        log.stop_at = stop_at;
        EXPECT_EQ(bv_disc_import_ex(d.cue.c_str(), dest.c_str(), log_progress, &log, nullptr, &d.facts), -4);
        EXPECT_EQ((int)log.calls.size(), stop_at + 1);
        EXPECT_TRUE(state_of(dest).old_kept);
        EXPECT_TRUE(state_of(dest).tmp_gone);
    }
    // -4 also when the last report asks to stop.
    progress_log all;
    EXPECT_EQ(
        bv_disc_import_ex(d.cue.c_str(), (d.dir + "/probe").c_str(), log_progress, &all, nullptr, &d.facts),
        0);
    progress_log last;
    last.stop_at = (int)all.calls.size() - 1;
    EXPECT_EQ(bv_disc_import_ex(d.cue.c_str(), dest.c_str(), log_progress, &last, nullptr, &d.facts), -4);
    EXPECT_TRUE(state_of(dest).old_kept);
}

// An earlier import in the destination stays in place, whole, through every report of the new one,
// and is replaced only once the new one is complete: by the exchange of the two folders, or where the
// file system cannot exchange them, through datos_anterior between two renames. An exchange that
// fails otherwise (-5) leaves the earlier import as it was.
bool g_old_whole_at_every_report;
std::string g_old_dest;
int check_old_dest(void *, int32_t, int32_t) {
    if (!state_of(g_old_dest).old_kept || file_exists(g_old_dest + "_anterior"))
        g_old_whole_at_every_report = false;
    return 0;
}
int g_exchange_errno;
int exchange_refused(const char *, const char *) {
    errno = g_exchange_errno;
    return -1;
}

TEST(DiscImport, AnEarlierImportIsReplacedOnlyWhenTheNewOneIsComplete) {
    small_disc d("imp_replace");
    const std::string dest = d.dir + "/install/datos";
    g_old_dest = dest;
    struct row {
        const char *what;
        int exchange_errno;  // 0: the real exchange
        int32_t code;
    };
    const row rows[] = {
        {"exchanged in one step", 0, 0},
        {"no exchange on this file system (EINVAL)", EINVAL, 0},
        {"no exchange in this kernel (ENOSYS)", ENOSYS, 0},
        {"an exchange that fails (EIO)", EIO, BV_DISC_ERR_RENAME},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        run("rm -rf '" + dest + "'");
        make_old_dest(dest);
        // A link in the old data to a folder outside: the old data goes, the folder stays.
        run("mkdir -p '" + d.dir + "/outside'");
        write_text(d.dir + "/outside/keep.txt", "not disc data");
        ASSERT_EQ(symlink((d.dir + "/outside").c_str(), (dest + "/elsewhere").c_str()), 0);
        g_exchange_errno = r.exchange_errno;
        int (*real)(const char *, const char *) = bv_disc_exchange;
        if (r.exchange_errno) bv_disc_exchange = exchange_refused;
        g_old_whole_at_every_report = true;
        int32_t count = 99;
        testing::internal::CaptureStderr();
        int32_t rc =
            bv_disc_import_ex(d.cue.c_str(), dest.c_str(), check_old_dest, nullptr, &count, &d.facts);
        std::string err = testing::internal::GetCapturedStderr();
        bv_disc_exchange = real;
        EXPECT_EQ(rc, r.code) << err;
        EXPECT_TRUE(g_old_whole_at_every_report);
        EXPECT_FALSE(file_exists(dest + "_importando"));
        EXPECT_FALSE(file_exists(dest + "_anterior"));
        EXPECT_EQ(read_bytes(d.dir + "/outside/keep.txt").size(), 13u);
        if (r.code == 0) {
            EXPECT_EQ(count, 3);
            EXPECT_FALSE(file_exists(dest + "/old.txt"));
            EXPECT_EQ(read_bytes(dest + "/track01.iso"), read_bytes(d.dir + "/data.iso"));
            EXPECT_TRUE(file_exists(dest + "/bv.cue"));
        } else {
            EXPECT_EQ(count, 0);
            EXPECT_TRUE(state_of(dest).old_kept);
            EXPECT_FALSE(file_exists(dest + "/bv.cue"));
            EXPECT_NE(err.find("[disc] cannot move the imported disc into place: "), std::string::npos)
                << err;
        }
    }
    // Without the exchange, an older datos_anterior (the disc before the one in use) goes too.
    run("rm -rf '" + dest + "'");
    make_old_dest(dest);
    run("mkdir -p '" + dest + "_anterior'");
    write_text(dest + "_anterior/bv.cue", "older");
    int (*real)(const char *, const char *) = bv_disc_exchange;
    g_exchange_errno = EINVAL;
    bv_disc_exchange = exchange_refused;
    testing::internal::CaptureStderr();
    EXPECT_EQ(bv_disc_import_ex(d.cue.c_str(), dest.c_str(), nullptr, nullptr, nullptr, &d.facts), 0);
    testing::internal::GetCapturedStderr();
    bv_disc_exchange = real;
    EXPECT_FALSE(file_exists(dest + "_anterior"));
    EXPECT_TRUE(file_exists(dest + "/bv.cue"));
}

// A replacement that ends right after the exchange, before the earlier disc is removed (a kill, a power
// cut at that point).
int exchange_then_end(const char *a, const char *b) {
    if (renameat2(AT_FDCWD, a, AT_FDCWD, b, RENAME_EXCHANGE) == 0) _exit(0);
    return -1;
}

// Such a replacement leaves the earlier disc whole in datos_importando. The next start's clean-up or
// the next import removes it, saying so once; never while an import holds the folder, never through a
// link in its place, and never the live datos.
TEST(DiscImport, WhatAStoppedReplacementLeftGoesOnce) {
    small_disc d("imp_stopped");
    const std::string dest = d.dir + "/install/datos", tmp = dest + "_importando";
    const std::string removed =
        "[disc] removed " + tmp + " (0.1 MB), left by an import that was stopped before it ended\n";
    auto stopped_replacement = [&] {
        run("rm -rf '" + dest + "' '" + tmp + "'");
        make_old_dest(dest);
        write_bytes(dest + "/track01.iso", std::vector<uint8_t>(100000, 1));
        pid_t pid = fork();
        if (pid == 0) {
            bv_disc_exchange = exchange_then_end;
            bv_disc_import_ex(d.cue.c_str(), dest.c_str(), nullptr, nullptr, nullptr, &d.facts);
            _exit(3);
        }
        int st = 0;
        waitpid(pid, &st, 0);
        return WIFEXITED(st) && WEXITSTATUS(st) == 0 && state_of(tmp).old_kept &&
               file_exists(dest + "/bv.cue");
    };
    auto new_disc_whole = [&] {
        return file_exists(dest + "/bv.cue") &&
               read_bytes(dest + "/track01.iso") == read_bytes(d.dir + "/data.iso");
    };

    ASSERT_TRUE(stopped_replacement()) << "the earlier disc is left beside the new one";
    // An import at work holds its folder: it stays.
    int held = bv_fs_lock_folder(tmp.c_str());
    ASSERT_GE(held, 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(bv_disc_drop_stopped_import(dest.c_str()), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(state_of(tmp).old_kept);
    // Nor does another import take it: it stops with its line and leaves that folder alone.
    testing::internal::CaptureStderr();
    EXPECT_EQ(bv_disc_import_ex(d.cue.c_str(), dest.c_str(), nullptr, nullptr, nullptr, &d.facts),
              BV_DISC_ERR_WRITE);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[disc] another import is writing " + tmp),
              std::string::npos);
    EXPECT_TRUE(state_of(tmp).old_kept);
    EXPECT_TRUE(new_disc_whole());
    bv_fs_unlock_folder(held);
    // Left by a run that is gone: removed with one line, then nothing more to say.
    testing::internal::CaptureStderr();
    EXPECT_EQ(bv_disc_drop_stopped_import((dest + "/").c_str()), 1);
    EXPECT_EQ(bv_disc_drop_stopped_import(dest.c_str()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), removed);
    EXPECT_FALSE(file_exists(tmp));
    EXPECT_TRUE(new_disc_whole());

    // The next import removes it first, with the same line, and goes on.
    ASSERT_TRUE(stopped_replacement());
    testing::internal::CaptureStderr();
    EXPECT_EQ(bv_disc_import_ex(d.cue.c_str(), dest.c_str(), nullptr, nullptr, nullptr, &d.facts), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind(removed, 0), 0u) << err;
    EXPECT_EQ(err.find(removed, 1), std::string::npos) << err;
    EXPECT_FALSE(file_exists(tmp));
    EXPECT_TRUE(new_disc_whole());

    // A link in its place is no import's folder: it stays, and so does what it leads to.
    run("rm -rf '" + tmp + "'");
    ASSERT_EQ(symlink(dest.c_str(), tmp.c_str()), 0);
    EXPECT_EQ(bv_disc_drop_stopped_import(dest.c_str()), 0);
    EXPECT_TRUE(new_disc_whole());
    struct stat st;
    EXPECT_EQ(lstat(tmp.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

// The room is looked at before anything is read or written: the four track files in whole blocks of
// 4 KiB and one block for the sheet, 1,679,360 bytes for the small disc. One byte short is refused
// with both sizes named, in the line and in the user's text; exactly that much is enough.
TEST(DiscImport, ADiskWithoutRoomIsRefusedFirst) {
    small_disc d("imp_room");
    std::string dest = d.dir + "/datos";
    make_old_dest(dest);
    static int64_t free_bytes;
    static std::string asked;
    bv_fs_free_bytes_hook = [](const char *path) {
        asked = path;
        return free_bytes;
    };
    free_bytes = 1679359;
    progress_log log;
    int32_t count = 99;
    testing::internal::CaptureStderr();
    EXPECT_EQ(bv_disc_import_ex(d.cue.c_str(), dest.c_str(), log_progress, &log, &count, &d.facts),
              BV_DISC_ERR_NO_ROOM);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[disc] no room on the disk: the disc needs 1.7 MB free in " + d.dir +
                  ", and 1.6 MB are free\n");
    EXPECT_EQ(asked, d.dir) << "the nearest folder that exists";
    EXPECT_TRUE(log.calls.empty()) << "nothing read";
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(state_of(dest).old_kept);
    EXPECT_TRUE(state_of(dest).tmp_gone);
    EXPECT_EQ(std::string(bv_disc_import_message(BV_DISC_ERR_NO_ROOM, 0)),
              "No room on the disk: the disc needs 1.7 MB free in " + d.dir + ", and 1.6 MB are free.");
    EXPECT_EQ(std::string(bv_disc_import_message(BV_DISC_ERR_NO_ROOM, 1)),
              "No hay sitio en el disco: el disco necesita 1.7 MB libres en " + d.dir +
                  " y hay 1.6 MB libres.");
    free_bytes = 1679360;
    run("rm -rf '" + dest + "'");
    testing::internal::CaptureStderr();
    EXPECT_EQ(bv_disc_import_ex(d.cue.c_str(), dest.c_str(), nullptr, nullptr, &count, &d.facts), 0);
    testing::internal::GetCapturedStderr();
    bv_fs_free_bytes_hook = nullptr;
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(file_exists(dest + "/bv.cue"));
}

// A disk that fills after the room check (another program takes the room meanwhile): the write that
// finds it full ends the import as the check does, "no room" with the sizes, the room named being
// what is free once the copied files are gone; the line names the file. Played at the first track,
// at an audio track and at the sheet, with both causes a full disk gives; another write error (a file
// too large) stays the plain write failure.
TEST(DiscImport, ADiskThatFillsDuringTheCopyIsNamedAsNoRoom) {
    small_disc d("imp_fills");
    std::string dest = d.dir + "/datos";
    static int64_t budget, free_bytes;
    static int full_errno;
    bv_fs_free_bytes_hook = [](const char *) { return free_bytes; };
    bv_fs_write_fn = [](int fd, const void *buf, size_t n) -> ssize_t {
        if (budget < (int64_t)n) {
            free_bytes = 300000;  // what the other program left
            errno = full_errno;
            return -1;
        }
        budget -= (int64_t)n;
        return write(fd, buf, n);
    };
    const int64_t tracks = 40 * 2048 + (200 + 300 + 175) * 2352;
    struct {
        int64_t budget;
        int err;
        const char *file;
    } cases[] = {
        {0, ENOSPC, "track01.iso"},
        {40 * 2048 + 200 * 2352, EDQUOT, "track03.bin"},
        {tracks, ENOSPC, "bv.cue"},
        {0, EFBIG, "track01.iso"},
    };
    for (auto &k : cases) {
        SCOPED_TRACE(k.file);
        make_old_dest(dest);
        budget = k.budget;
        full_errno = k.err;
        free_bytes = 1ll << 40;
        int32_t count = 99;
        const bool full = k.err != EFBIG;
        testing::internal::CaptureStderr();
        EXPECT_EQ(bv_disc_import_ex(d.cue.c_str(), dest.c_str(), nullptr, nullptr, &count, &d.facts),
                  full ? BV_DISC_ERR_NO_ROOM : BV_DISC_ERR_WRITE);
        const std::string line = "[disc] cannot write " + dest + "_importando/" + k.file;
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  full ? line + ": no room on the disk: the disc needs 1.7 MB free in " + d.dir +
                             ", and 0.2 MB are free\n"
                       : line + "\n");
        EXPECT_EQ(count, 0);
        EXPECT_TRUE(state_of(dest).old_kept);
        EXPECT_TRUE(state_of(dest).tmp_gone);
        if (full) {
            EXPECT_EQ(std::string(bv_disc_import_message(BV_DISC_ERR_NO_ROOM, 0)),
                      "No room on the disk: the disc needs 1.7 MB free in " + d.dir +
                          ", and 0.2 MB are free.");
        }
    }
    bv_fs_write_fn = write;
    bv_fs_free_bytes_hook = nullptr;
}

TEST(DiscImport, SuccessWritesTracksAndASheetThatReadsBack) {
    ASSERT_TRUE(have_tool("sha256sum"));
    small_disc d("imp_ok");
    std::string dest = d.dir + "/install/datos/";  // a trailing separator names the same folder
    std::string destn = d.dir + "/install/datos";
    // Left-overs of an earlier attempt are not carried over.
    run("mkdir -p '" + destn + "_importando' && echo x > '" + destn + "_importando/junk.txt'");
    progress_log log;
    int32_t count = 99;
    testing::internal::CaptureStderr();
    ASSERT_EQ(bv_disc_import_ex(d.cue.c_str(), dest.c_str(), log_progress, &log, &count, &d.facts), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(file_exists(destn + "_importando"));
    EXPECT_FALSE(file_exists(destn + "/junk.txt"));
    for (const char *f : {"track01.iso", "track02.bin", "track03.bin", "track04.bin", "bv.cue"})
        EXPECT_TRUE(file_exists(destn + "/" + f)) << f;
    EXPECT_EQ(read_bytes(destn + "/track01.iso"), read_bytes(d.dir + "/data.iso"));
    EXPECT_EQ(read_bytes(destn + "/track04.bin").size(), (size_t)175 * 2352);  // PREGAP written as silence

    // The progress: every report within 512 sectors of the last, the total fixed, ending at it.
    ASSERT_FALSE(log.calls.empty());
    int32_t prev = 0;
    for (auto &c : log.calls) {
        EXPECT_EQ(c.second, (int32_t)d.total());
        EXPECT_GT(c.first, prev);
        EXPECT_LE(c.first - prev, 512);
        prev = c.first;
    }
    EXPECT_EQ(prev, (int32_t)d.total());

    disc_image a, b;
    ASSERT_EQ(disc_open(&a, d.cue.c_str()), 0);
    ASSERT_EQ(disc_open(&b, (destn + "/bv.cue").c_str()), 0);
    ASSERT_EQ(a.ntracks, b.ntracks);
    for (int i = 0; i < a.ntracks; i++) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(a.tracks[i].audio, b.tracks[i].audio);
        EXPECT_EQ(a.tracks[i].fad_index0, b.tracks[i].fad_index0);
        EXPECT_EQ(a.tracks[i].fad_index1, b.tracks[i].fad_index1);
        EXPECT_EQ(a.tracks[i].length, b.tracks[i].length);
        if (a.tracks[i].audio) {
            uint32_t n = a.tracks[i].fad_index1 + a.tracks[i].length - a.tracks[i].fad_index0;
            std::vector<uint8_t> x(n * 2352), y(n * 2352);
            ASSERT_EQ(disc_read_audio(&a, &a.tracks[i], a.tracks[i].fad_index0, n, x.data()), 0);
            ASSERT_EQ(disc_read_audio(&b, &b.tracks[i], b.tracks[i].fad_index0, n, y.data()), 0);
            EXPECT_EQ(x, y);
        }
    }
    EXPECT_EQ(a.end_fad, b.end_fad);
    disc_close(&a);
    disc_close(&b);
    EXPECT_EQ(bv_disc_image_audio_tracks((destn + "/bv.cue").c_str()), 3);
    EXPECT_EQ(bv_disc_image_audio_tracks(d.cue.c_str()), 3);
    EXPECT_EQ(bv_disc_image_audio_tracks((d.dir + "/data.iso").c_str()), -1);

    // An empty folder and a file at the destination give way.
    std::string e = d.dir + "/empty";
    run("mkdir -p '" + e + "'");
    EXPECT_EQ(bv_disc_import_ex(d.cue.c_str(), e.c_str(), nullptr, nullptr, nullptr, &d.facts), 0);
    EXPECT_TRUE(file_exists(e + "/bv.cue"));
    std::string f = d.dir + "/afile";
    write_text(f, "x");
    EXPECT_EQ(bv_disc_import_ex(d.cue.c_str(), f.c_str(), nullptr, nullptr, nullptr, &d.facts), 0);
    EXPECT_TRUE(file_exists(f + "/bv.cue"));
    EXPECT_FALSE(file_exists(f + "_importando.prev"));
}

// An import into the longest install folder the launcher accepts opens again through its sheet, every
// track file found beside it.
TEST(DiscImport, AnImportInAFolderAtTheInstallLimitOpens) {
    small_disc d("imp_long");
    const std::string inst = long_path(d.dir, BV_INSTALL_DIR_MAX, true), dest = inst + "/datos";
    ASSERT_EQ(inst.size(), BV_INSTALL_DIR_MAX);
    testing::internal::CaptureStderr();
    ASSERT_EQ(bv_disc_import_ex(d.cue.c_str(), dest.c_str(), nullptr, nullptr, nullptr, &d.facts), 0);
    std::string err = testing::internal::GetCapturedStderr();
    disc_image img;
    testing::internal::CaptureStderr();
    ASSERT_EQ(disc_open(&img, (dest + "/bv.cue").c_str()), 0) << testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(img.ntracks, 4);
    EXPECT_EQ(std::string(img.paths[0]), dest + "/track01.iso");
    std::vector<uint8_t> sector(2048);
    EXPECT_EQ(disc_read_data(&img, &img.tracks[0], 0, 1, sector.data()), 0);
    disc_close(&img);
}

// The supported disc's own sector count, as a sparse data track: the total counts it twice.
TEST(DiscImport, FullSizeTrackProgressCadence) {
    small_disc d("imp_full", 32934);
    progress_log log;
    testing::internal::CaptureStderr();
    ASSERT_EQ(
        bv_disc_import_ex(d.cue.c_str(), (d.dir + "/datos").c_str(), log_progress, &log, nullptr, &d.facts),
        0);
    testing::internal::GetCapturedStderr();
    const int32_t total = 2 * 32934 + 200 + 300 + 175;
    ASSERT_FALSE(log.calls.empty());
    EXPECT_EQ(log.calls.back().first, total);
    EXPECT_EQ(log.calls.back().second, total);
    // 65 chunks per data pass, one or two per audio track.
    EXPECT_EQ(log.calls.size(), 65u + 65u + 1u + 1u + 1u);
    EXPECT_EQ(log.calls[64].first, 32934);
}

TEST(DiscImport, MessagesInBothLanguages) {
    EXPECT_STREQ(bv_disc_import_message(-6, 1), "Elige el fichero .cue.");
    EXPECT_STREQ(bv_disc_import_message(-6, 0), "Choose the .cue file.");
    EXPECT_STREQ(bv_disc_import_message(-4, 1), "Cancelado.");
    EXPECT_STREQ(bv_disc_import_message(-1, 0), "Cannot read that image.");
    EXPECT_STREQ(bv_disc_import_message(-2, 0),
                 "That image is not Brimvale (USA) or it is damaged: its data track does not match.");
    EXPECT_STREQ(bv_disc_import_message(-3, 1),
                 "No se pudieron copiar los datos del disco (¿espacio libre?).");
    EXPECT_STREQ(bv_disc_import_message(-5, 0), "Could not copy the disc data (free space?).");
}

TEST(DiscCheck, SupportedDiscRules) {
    small_disc d("check");
    disc_image img;
    ASSERT_EQ(disc_open(&img, d.cue.c_str()), 0);
    bv_disc_facts wrong_product = d.facts, wrong_size = d.facts, wrong_digest = d.facts, unknown = d.facts;
    wrong_product.product = "QT-40713";
    wrong_size.data_sectors = 32934;
    std::string bad(64, '0');
    wrong_digest.data_sha256 = bad.c_str();
    unknown.data_sha256 = nullptr;
    const std::string refused = "[disc] this is not the supported disc (QT-40712 V1.002): ";
    const std::string size_refused =
        refused +
        "its track 1 has 40 sectors, the supported disc's data track 32,934 (a cut or other image)\n";
    struct {
        const char *what;
        const bv_disc_facts *f;
        int imported, rc;
        std::string err;
    } cases[] = {
        {"good, given by path", &d.facts, 0, 0, ""},
        {"good, imported", &d.facts, 1, 0, ""},
        // A refused image given by path still shows its digest: it tells which image it is.
        {"wrong product code", &wrong_product, 0, -1,
         "[disc] data track SHA-256 " + d.digest +
             "\n[disc] this is not the supported disc (QT-40713 V1.002): its data track does not name "
             "QT-40713 V1.002 in its first sector\n"},
        {"wrong product code, imported", &wrong_product, 1, -1,
         "[disc] this is not the supported disc (QT-40713 V1.002): its data track does not name QT-40713 "
         "V1.002 in its first sector\n"},
        {"wrong sector count", &wrong_size, 1, -1, size_refused},
        // Refused by its size at once: an image of another size is never hashed.
        {"wrong sector count, given by path", &wrong_size, 0, -1, size_refused},
        {"wrong digest", &wrong_digest, 0, -1,
         "[disc] data track SHA-256 " + d.digest + " (expected " + bad + ")\n" + refused +
             "its data track's SHA-256 differs from the supported disc's (a damaged or other image)\n"},
        {"imported images were hashed by the import", &wrong_digest, 1, 0, ""},
        {"unknown digest", &unknown, 0, 0,
         "[disc] data track SHA-256 " + d.digest + " (no expected digest known yet)\n"},
    };
    for (auto &k : cases) {
        SCOPED_TRACE(k.what);
        testing::internal::CaptureStderr();
        EXPECT_EQ(bv_disc_check(&img, k.f, k.imported), k.rc);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), k.err);
    }
    // Module hashes: the table's when known, else the disc file's.
    static const bv_module_fact known[] = {{"0KRNL.BIN", 0x1234}, {nullptr, 0}};
    static const bv_module_fact unknown_mods[] = {{"0KRNL.BIN", 0}, {"GAME.BIN", 0}, {nullptr, 0}};
    bv_disc_facts fk = d.facts, fu = d.facts;
    fk.modules = known;
    fu.modules = unknown_mods;
    uint64_t h = 0;
    int from_disc = -1;
    ASSERT_EQ(bv_disc_module_hash(&img, &fk, "0KRNL.BIN", &h, &from_disc), 0);
    EXPECT_EQ(h, 0x1234u);
    EXPECT_EQ(from_disc, 0);
    ASSERT_EQ(bv_disc_module_hash(&img, &fu, "0KRNL.BIN", &h, &from_disc), 0);
    uint64_t want = 0xcbf29ce484222325ull;
    for (int i = 0; i < 3000; i++) want = (want ^ 7) * 0x100000001b3ull;
    EXPECT_EQ(h, want);
    EXPECT_EQ(from_disc, 1);
    EXPECT_EQ(bv_disc_module_hash(&img, &fu, "GAME.BIN", &h, &from_disc), -1);   // not on this disc
    EXPECT_EQ(bv_disc_module_hash(&img, &fu, "OTHER.BIN", &h, &from_disc), -1);  // not in the table
    // A descriptor that leaves its size to the disc gets the file's.
    uint32_t size = 0;
    ASSERT_EQ(bv_disc_module_size(&img, "0KRNL.BIN", &size), 0);
    EXPECT_EQ(size, 3000u);
    EXPECT_EQ(bv_disc_module_size(&img, "GAME.BIN", &size), -1);
    disc_close(&img);
    // The program's own table: the supported disc, nothing known yet but its identity.
    EXPECT_EQ(bv_disc_facts_active(), &bv_disc_supported);
    EXPECT_EQ(bv_disc_supported.data_sectors, 32934u);
    EXPECT_STREQ(bv_disc_supported.product, "QT-40712");
    EXPECT_STREQ(bv_disc_supported.version, "V1.002");
}

// The request to end, asked before the digest's first read and after every 64 sectors, stops the
// check's digest: the check then neither accepts nor refuses the disc and says where it stopped. An
// imported image is not hashed, and nothing asks.
int stop_looks, stop_at;
int stop_when_looked_at(void) {
    return ++stop_looks >= stop_at;
}

TEST(DiscCheck, TheRequestToEndStopsTheDigest) {
    small_disc d("check_stop", 1000);
    disc_image img;
    ASSERT_EQ(disc_open(&img, d.cue.c_str()), 0);
    bv_disc_facts wrong_product = d.facts;
    wrong_product.product = "QT-40713";
    const std::string stopped =
        "[disc] the check stopped in the digest of the data track: the program was asked to end\n";
    struct {
        const char *what;
        const bv_disc_facts *f;
        int imported;
        int at;  // the look that asks to stop; 0: none does
        int rc, looks;
        std::string err;
    } cases[] = {
        {"never asked to stop", &d.facts, 0, 0, 0, 1 + (1000 + 63) / 64, ""},
        {"asked before the first read", &d.facts, 0, 1, BV_DISC_ERR_STOPPED, 1, stopped},
        {"asked after 128 sectors", &d.facts, 0, 3, BV_DISC_ERR_STOPPED, 3, stopped},
        // The digest a refused image shows stops as well, and the refusal is not said.
        {"a wrong disc's digest", &wrong_product, 0, 2, BV_DISC_ERR_STOPPED, 2, stopped},
        {"imported: no digest", &d.facts, 1, 1, 0, 0, ""},
    };
    for (auto &k : cases) {
        SCOPED_TRACE(k.what);
        bv_disc_stop_asked = stop_when_looked_at;
        stop_looks = 0;
        stop_at = k.at ? k.at : 1 << 30;
        testing::internal::CaptureStderr();
        EXPECT_EQ(bv_disc_check(&img, k.f, k.imported), k.rc);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), k.err);
        EXPECT_EQ(stop_looks, k.looks);
    }
    // Without anyone asking the digest reads to the end.
    bv_disc_stop_asked = nullptr;
    char hex[65];
    ASSERT_EQ(bv_disc_data_sha256(&img, disc_track_get(&img, 1), hex), 0);
    EXPECT_EQ(std::string(hex), d.digest);
    disc_close(&img);
}

// A sheet naming a BIN of 20 GiB (sparse here) is refused by its sector count at once, before a byte of
// it is read; an audio track 1 the same way.
TEST(DiscCheck, AnImageOfAnotherSizeIsRefusedAtOnce) {
    std::string dir = tmp_dir("check_size");
    ASSERT_EQ(run("truncate -s 20G '" + dir + "/huge.bin'"), 0);
    write_text(dir + "/huge.cue", "FILE \"huge.bin\" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n");
    write_bytes(dir + "/tone.bin", std::vector<uint8_t>(10 * 2352, 0));
    write_text(dir + "/audio.cue", "FILE \"tone.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n");
    const std::string refused = "[disc] this is not the supported disc (QT-40712 V1.002): ";
    struct {
        const char *sheet;
        std::string err;
    } cases[] = {
        {"huge.cue", refused + "its track 1 has 9,130,457 sectors, the supported disc's data track 32,934 (a "
                               "cut or other image)\n"},
        {"audio.cue", refused + "its track 1 is an audio track, not the data track\n"},
    };
    for (auto &k : cases) {
        SCOPED_TRACE(k.sheet);
        disc_image img;
        ASSERT_EQ(disc_open(&img, (dir + "/" + k.sheet).c_str()), 0);
        auto t0 = std::chrono::steady_clock::now();
        testing::internal::CaptureStderr();
        EXPECT_EQ(bv_disc_check(&img, &bv_disc_supported, 0), -1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), k.err);
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(500));
        disc_close(&img);
    }
    run("rm -rf '" + dir + "'");
}

}  // namespace
