#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/fs/bv_fs.h"
#include "update/bv_download.h"
#include "update/bv_http.h"
#include "update/bv_net.h"
#include "update_support.h"

namespace {
constexpr int64_t MiB = 1 << 20;

struct DownloadTest : ::testing::Test {
    test_world *w;
    BvTask task;
    std::string dir;  // destination folder of this test
    std::string sub;  // server folder of this test
    std::string dest;
    std::vector<std::string> contents;
    std::vector<bv_download_part> parts;
    std::string whole;

    void SetUp() override {
        w = &world();
        bv_net_es = 0;
        bv_dl_pause_step_ms = 1;
        bv_task_init(&task);
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        sub = std::string("/d_") + info->name();
        mkdir((w->https1.root + sub).c_str(), 0755);
        dir = w->dir + "/out_" + info->name();
        dest = dir + "/packs/hd.bvp";
    }
    void TearDown() override {
        bv_task_free(&task);
        bv_net_es = 1;
        bv_dl_pause_step_ms = 100;
    }
    // Publishes one part per size; query is appended to the URL of the part with that index.
    void make_parts(const std::vector<int64_t> &sizes, int special = -1, const std::string &query = "") {
        parts.clear();
        contents.clear();
        whole.clear();
        for (size_t i = 0; i < sizes.size(); i++) {
            contents.push_back(random_bytes((size_t)sizes[i], (uint32_t)(i + 7)));
            std::string name = sub + "/p" + std::to_string(i);
            write_file(w->https1.root + name, contents[i]);
            bv_download_part p{};
            std::string url = w->https1.url(name) + ((int)i == special ? query : "");
            snprintf(p.url, sizeof p.url, "%s", url.c_str());
            p.size = sizes[i];
            snprintf(p.sha256, sizeof p.sha256, "%s", sha256_hex(contents[i]).c_str());
            parts.push_back(p);
            whole += contents[i];
        }
    }
    int run(int threads, const std::string &digest = "") {
        bv_task_reset(&task);
        std::string d = digest.empty() ? sha256_hex(whole) : digest;
        return bv_download(parts.data(), (int)parts.size(), (int64_t)whole.size(), d.c_str(), dest.c_str(),
                           &task, threads);
    }
    BvTaskInfo info() {
        BvTaskInfo i;
        bv_task_get(&task, &i);
        return i;
    }
    std::vector<std::string> log_for(const std::string &prefix) {
        std::vector<std::string> out;
        for (auto &l : w->https1.log_lines())
            if (l.compare(0, 4 + prefix.size(), "GET " + prefix) == 0) out.push_back(l.substr(4));
        std::sort(out.begin(), out.end());
        return out;
    }
};
}  // namespace

TEST(DownloadBlocks, PartsAreCutInto32MiBBlocks) {
    bv_download_part p[4] = {};
    p[0].size = 40 * MiB;
    p[1].size = 32 * MiB;
    p[2].size = 0;
    p[3].size = 1;
    dl_block b[8];
    ASSERT_EQ(bv_dl_blocks(p, 4, b, 8), 4);
    struct {
        int part;
        uint64_t offset, length, out;
    } want[] = {
        {0, 0, 32 * MiB, 0},
        {0, 32 * MiB, 8 * MiB, 32 * MiB},
        {1, 0, 32 * MiB, 40 * MiB},
        {3, 0, 1, 72 * MiB},
    };
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(b[i].part, want[i].part);
        EXPECT_EQ(b[i].offset, want[i].offset);
        EXPECT_EQ(b[i].length, want[i].length);
        EXPECT_EQ(b[i].out_offset, want[i].out);
    }
}

TEST_F(DownloadTest, FourBlocksArriveAndTheVerifiedFileIsMovedIntoPlace) {
    make_parts({40 * MiB, 32 * MiB, 1});
    w->https1.clear_log();
    ASSERT_EQ(run(4), 1) << info().error;
    BvTaskInfo i = info();
    EXPECT_EQ(i.state, BV_TASK_DONE);
    EXPECT_STREQ(i.phase, "Verifying");
    EXPECT_EQ(i.done, (int64_t)whole.size());
    EXPECT_TRUE(read_file(dest) == whole);
    EXPECT_FALSE(file_exists(dest + ".part"));
    EXPECT_FALSE(file_exists(dest + ".part.map"));
    std::vector<std::string> want = {
        sub + "/p0 bytes=0-33554431", sub + "/p0 bytes=33554432-41943039", sub + "/p1 bytes=0-33554431",
        sub + "/p2 -",  // a one-byte part asks for the whole file
    };
    std::sort(want.begin(), want.end());
    EXPECT_EQ(log_for(sub), want);
}

TEST_F(DownloadTest, KilledDownloadResumesWithOnlyTheMissingBlocks) {
    // The first request for the second part is slow, so the kill lands in its block.
    make_parts({40 * MiB, 32 * MiB, 1}, 1, "?chunk_delay_ms=40&slow_first=1");
    std::string digest = sha256_hex(whole);
    w->https1.clear_log();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        bv_task_reset(&task);
        bv_download(parts.data(), (int)parts.size(), (int64_t)whole.size(), digest.c_str(), dest.c_str(),
                    &task, 1);
        _exit(0);
    }
    bool two = false;
    for (int i = 0; i < 3000 && !two; i++) {
        std::string map = read_file(dest + ".part.map");
        two = map.size() == 70 && map.compare(65, 2, "11") == 0;
        if (!two) usleep(5000);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ASSERT_TRUE(two) << "the child did not finish two blocks";
    ASSERT_EQ(read_file(dest + ".part.map").substr(65, 4), "1100");
    // The killed child's last request may still reach the server's log: let it settle first.
    usleep(300000);
    w->https1.clear_log();

    std::atomic<int64_t> first_done{-1};
    std::thread watcher([&] {
        for (int i = 0; i < 20000; i++) {
            BvTaskInfo x = info();
            if (strcmp(x.phase, "Downloading") == 0) {
                first_done = x.done;
                return;
            }
            usleep(200);
        }
    });
    int r = run(2, digest);
    watcher.join();
    ASSERT_EQ(r, 1) << info().error;
    EXPECT_GE(first_done.load(), 40 * MiB) << "kept blocks count as done from the start";
    EXPECT_TRUE(read_file(dest) == whole);
    // Only the missing blocks are asked for (a block tried again on a loaded machine is still one of them).
    std::vector<std::string> got = log_for(sub);
    std::set<std::string> asked(got.begin(), got.end());
    std::set<std::string> want = {sub + "/p1?chunk_delay_ms=40&slow_first=1 bytes=0-33554431", sub + "/p2 -"};
    EXPECT_EQ(asked, want);
}

TEST_F(DownloadTest, StaleMapOrWrongSizeStartsOver) {
    make_parts({100000, 50000});
    for (int variant = 0; variant < 3; variant++) {
        // A map of another digest, a .part of another size, or a map cut for another block
        // layout (three blocks for this two-block file) is not trusted.
        mkdir(dir.c_str(), 0755);
        mkdir((dir + "/packs").c_str(), 0755);
        std::string other(64, 'a');
        std::string digest = variant == 0 ? other : sha256_hex(whole);
        write_file(dest + ".part.map", digest + (variant == 2 ? "\n111\n" : "\n11\n"));
        write_file(dest + ".part", std::string(variant == 1 ? whole.size() - 1 : whole.size(), 'x'));
        w->https1.clear_log();
        ASSERT_EQ(run(2), 1) << info().error;
        EXPECT_TRUE(read_file(dest) == whole);
        EXPECT_EQ(log_for(sub).size(), 2u) << variant;
        unlink(dest.c_str());
    }
}

TEST_F(DownloadTest, ServerIgnoringRangesIsFetchedPartByPart) {
    make_parts({40 * MiB, 1000}, 0, "?ignore_range=1");
    w->https1.clear_log();
    ASSERT_EQ(run(2), 1) << info().error;
    EXPECT_TRUE(read_file(dest) == whole);
    auto lines = log_for(sub + "/p0");
    ASSERT_GE(lines.size(), 2u);
    // Ranged tries first, then exactly one whole-file GET of that part.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), sub + "/p0?ignore_range=1 -"), 1);
    EXPECT_LE(lines.size(), 3u);
}

TEST_F(DownloadTest, CorruptPartIsFetchedAgainAlone) {
    make_parts({100000, 100000, 100000}, 1, "?corrupt_first=1");
    ASSERT_EQ(run(3), 0);
    EXPECT_EQ(info().state, BV_TASK_FAILED);
    EXPECT_STREQ(info().error, "the downloaded data does not match (SHA-256); try again");
    EXPECT_EQ(read_file(dest + ".part.map").substr(65), "101\n");
    EXPECT_FALSE(file_exists(dest));
    w->https1.clear_log();
    ASSERT_EQ(run(3), 1) << info().error;
    EXPECT_TRUE(read_file(dest) == whole);
    EXPECT_EQ(log_for(sub), std::vector<std::string>{sub + "/p1?corrupt_first=1 bytes=0-99999"});
}

TEST_F(DownloadTest, WholeFileMismatchDeletesBothFiles) {
    make_parts({1000, 2000});
    bv_net_es = 1;
    ASSERT_EQ(run(2, std::string(64, 'b')), 0);
    EXPECT_STREQ(info().error, "los datos descargados no coinciden (SHA-256); vuelve a intentarlo");
    EXPECT_FALSE(file_exists(dest + ".part"));
    EXPECT_FALSE(file_exists(dest + ".part.map"));
    EXPECT_FALSE(file_exists(dest));
}

TEST_F(DownloadTest, NotFoundStopsEveryWorker) {
    std::vector<int64_t> sizes(20, 65536);
    make_parts(sizes);
    for (auto &p : parts) strcat(p.url, "?delay_ms=100");
    strcpy(strrchr(parts[5].url, '/'), "/missing?delay_ms=100");
    w->https1.clear_log();
    ASSERT_EQ(run(6), 0);
    EXPECT_EQ(info().state, BV_TASK_FAILED);
    EXPECT_STREQ(info().error, "the server answered 404");
    size_t requests = log_for(sub).size();
    EXPECT_LT(requests, 14u) << "workers stop claiming after the 404";
    std::string map = read_file(dest + ".part.map");
    EXPECT_NE(map.find('1', 65), std::string::npos) << "finished blocks are kept";
    EXPECT_EQ(map[65 + 5], '0');
}

TEST_F(DownloadTest, RetriesAfterServerErrorsAndRefusesAnotherFile) {
    make_parts({5000}, 0, "?status=500&fail_first=2");
    w->https1.clear_log();
    ASSERT_EQ(run(1), 1) << info().error;
    EXPECT_EQ(log_for(sub).size(), 3u);
    // A 206 for a file of another size is the wrong file: no retry.
    make_parts({70000, 1000}, 0, "?bad_total=1");
    w->https1.clear_log();
    unlink(dest.c_str());
    ASSERT_EQ(run(1), 0);
    EXPECT_STREQ(info().error,
                 "the server file is not the one of the manifest; the unfinished download was removed");
    EXPECT_EQ(log_for(sub + "/p0").size(), 1u);
    EXPECT_FALSE(file_exists(dest + ".part"));
    EXPECT_FALSE(file_exists(dest + ".part.map"));
}

// An answer refused for what it holds (to the first of three parts fetched side by side) ends the
// download at once (no retries) with the reason, and removes the unfinished file and its map, blocks
// already done too: the next try fetches everything afresh and succeeds once the server answers right.
TEST_F(DownloadTest, AnswerRefusedForItsContentRemovesTheUnfinishedFile) {
    const std::string removed = "; the unfinished download was removed";
    struct Case {
        const char *what;
        int64_t size;
        const char *query;
        int64_t served;  // bytes the server holds for the part (0: the manifest's size)
        const char *msg;
    } cases[] = {
        {"a range answered from another offset", 100000, "?range_start=1000", 0,
         "the server answered the byte range from the wrong offset (asked from byte 0, answered from byte "
         "1000)"},
        {"the second block answered from the start", 40 * MiB, "?range_start=0", 0,
         "the server answered the byte range from the wrong offset (asked from byte 33554432, answered from "
         "byte 0)"},
        {"a range answered without Content-Range", 100000, "?no_content_range=1", 0,
         "the server answered the byte range asked from byte 0 without saying from where (Content-Range)"},
        {"more bytes than asked for", 100000, "?extra_bytes=10", 0,
         "the server sent more data than was asked for"},
        {"the whole file, of another size, for a range", 1000, "?ignore_range=1", 1200,
         "the server file is not the one of the manifest"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        make_parts({c.size, 50000, 50000}, 0, c.query);
        if (c.served)
            write_file(w->https1.root + sub + "/p0",
                       contents[0] + std::string((size_t)(c.served - c.size), 'x'));
        w->https1.clear_log();
        ASSERT_EQ(run(3), 0);
        EXPECT_EQ(info().state, BV_TASK_FAILED);
        EXPECT_EQ(std::string(info().error), c.msg + removed);
        EXPECT_FALSE(file_exists(dest + ".part"));
        EXPECT_FALSE(file_exists(dest + ".part.map"));
        EXPECT_FALSE(file_exists(dest));
        size_t blocks = (size_t)bv_dl_blocks(parts.data(), (int)parts.size(), nullptr, 0);
        EXPECT_LE(log_for(sub).size(), blocks + 1) << "no retries";
        // The server put right: every block is fetched again.
        make_parts({c.size, 50000, 50000});
        w->https1.clear_log();
        ASSERT_EQ(run(3), 1) << info().error;
        EXPECT_TRUE(read_file(dest) == whole);
        EXPECT_EQ(log_for(sub).size(), blocks);
        unlink(dest.c_str());
    }
}

TEST_F(DownloadTest, CancelDuringAPauseEndsQuickly) {
    bv_dl_pause_step_ms = 100;
    make_parts({5000}, 0, "?status=500");
    std::chrono::steady_clock::time_point cancelled_at;
    std::thread canceller([&] {
        while (log_for(sub).empty()) usleep(5000);
        usleep(300000);
        cancelled_at = std::chrono::steady_clock::now();
        bv_task_cancel(&task);
    });
    w->https1.clear_log();
    int r = run(1);
    auto ended = std::chrono::steady_clock::now();
    canceller.join();
    EXPECT_EQ(r, 0);
    EXPECT_EQ(info().state, BV_TASK_CANCELLED);
    EXPECT_STREQ(info().error, "cancelled");
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(ended - cancelled_at).count(), 1000);
    EXPECT_TRUE(file_exists(dest + ".part.map")) << "a cancelled download can resume";
}

TEST_F(DownloadTest, NeverMoreThanSixTransfers) {
    std::vector<int64_t> sizes(24, 65536);
    struct {
        int threads;
        int max;
    } cases[] = {{10, 6}, {0, 1}, {3, 3}};
    for (auto &c : cases) {
        make_parts(sizes);
        for (auto &p : parts) strcat(p.url, "?delay_ms=60");
        unlink(dest.c_str());
        w->https1.reset();
        ASSERT_EQ(run(c.threads), 1) << info().error;
        int active = w->https1.max_active();
        EXPECT_LE(active, c.max) << c.threads << " threads";
        EXPECT_GE(active, c.max > 1 ? 2 : 1) << c.threads << " threads run side by side";
        EXPECT_LE(w->https1.max_conn(), 7) << "six transfers and the stats request";
    }
}

TEST_F(DownloadTest, InconsistentRequestsAreRefused) {
    make_parts({1000, 2000});
    std::string d = sha256_hex(whole);
    struct {
        int count;
        int64_t total;
        std::string digest;
    } cases[] = {{0, 0, d}, {2, 2999, d}, {2, 3000, d.substr(1)}, {2, 3000, d + "0"}};
    for (auto &c : cases) {
        bv_task_reset(&task);
        EXPECT_EQ(bv_download(parts.data(), c.count, c.total, c.digest.c_str(), dest.c_str(), &task, 2), 0);
        EXPECT_STREQ(info().error, "inconsistent manifest");
        EXPECT_FALSE(file_exists(dest + ".part"));
    }
    // Part sizes whose sum wraps past the 64-bit range must not pass for a small total.
    std::vector<bv_download_part> wrap(parts.begin(), parts.begin() + 1);
    wrap[0].size = 1000;
    for (int i = 0; i < 4; i++) {
        bv_download_part p = parts[1];
        p.size = INT64_C(1) << 62;
        wrap.push_back(p);
    }
    bv_task_reset(&task);
    EXPECT_EQ(bv_download(wrap.data(), (int)wrap.size(), 1000, d.c_str(), dest.c_str(), &task, 2), 0);
    EXPECT_STREQ(info().error, "inconsistent manifest");
    EXPECT_FALSE(file_exists(dest + ".part"));
}

// Links planted at the .part or .part.map names are never written through or read: the download
// starts over with plain files of its own, the link targets keep their bytes, and the installed file
// is a regular file. A FIFO or an empty folder at the .part name is removed the same way.
TEST_F(DownloadTest, PlantedLinksAndOddFilesAtThePartNamesAreNotFollowed) {
    make_parts({100000, 50000});
    struct {
        const char *what;
        const char *at;    // ".part" or ".part.map"
        const char *kind;  // "link", "fifo" or "dir"
        bool good_map;     // a map that would resume (all blocks done)
    } cases[] = {
        {"link at .part", ".part", "link", false},
        {"link at .part with a resumable map", ".part", "link", true},
        {"link at .part.map", ".part.map", "link", false},
        {"FIFO at .part", ".part", "fifo", false},
        {"empty folder at .part", ".part", "dir", false},
    };
    for (auto &k : cases) {
        SCOPED_TRACE(k.what);
        std::string victim = w->dir + "/victim_" + std::to_string(&k - cases);
        // The victim has the download's size, so a followed link would also pass the size test.
        std::string victim_bytes(whole.size(), 'v');
        if (!strcmp(k.at, ".part.map")) victim_bytes = sha256_hex(whole) + "\n11\n";
        write_file(victim, victim_bytes);
        mkdir(dir.c_str(), 0755);
        mkdir((dir + "/packs").c_str(), 0755);
        std::string planted = dest + k.at;
        if (!strcmp(k.kind, "link"))
            ASSERT_EQ(symlink(victim.c_str(), planted.c_str()), 0);
        else if (!strcmp(k.kind, "fifo"))
            ASSERT_EQ(mkfifo(planted.c_str(), 0600), 0);
        else
            ASSERT_EQ(mkdir(planted.c_str(), 0755), 0);
        if (k.good_map) write_file(dest + ".part.map", sha256_hex(whole) + "\n11\n");
        w->https1.clear_log();
        ASSERT_EQ(run(2), 1) << info().error;
        EXPECT_TRUE(read_file(victim) == victim_bytes) << "the link's target is untouched";
        struct stat st;
        ASSERT_EQ(lstat(dest.c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode)) << "the installed file is a plain file";
        EXPECT_TRUE(read_file(dest) == whole);
        EXPECT_EQ(log_for(sub).size(), 2u) << "fetched afresh";
        EXPECT_FALSE(file_exists(dest + ".part"));
        EXPECT_FALSE(file_exists(dest + ".part.map"));
        unlink(dest.c_str());
    }
}

// A full disk, played through the file layer's free-space answer and the download's write: too little
// room is told before anything is fetched, with the room needed; a disk found full on the way (another
// program took the room) ends the download the same way, with the whole download's need and the room
// left, and leaves neither the unfinished file nor its map.
static std::atomic<int64_t> g_write_budget;
static std::atomic<int64_t> g_free_bytes;
static ssize_t write_until_full(int fd, const void *buf, size_t n, off_t at) {
    if (g_write_budget.fetch_sub((int64_t)n) < (int64_t)n) {
        g_free_bytes = MiB;  // another program took the room
        errno = ENOSPC;
        return -1;
    }
    return pwrite(fd, buf, n, at);
}
static int64_t free_bytes(const char *) {
    return g_free_bytes;
}

TEST_F(DownloadTest, AFullDiskIsToldAndLeftAsItWas) {
    make_parts({3 * MiB, 2 * MiB});
    bv_fs_free_bytes_hook = free_bytes;
    g_free_bytes = 5 * MiB - 1;
    w->https1.clear_log();
    EXPECT_EQ(run(2), 0);
    EXPECT_EQ(std::string(info().error), "no room on the disk: the download needs 5.0 MB free in " + dir +
                                             "/packs, and 4.9 MB are free");
    EXPECT_TRUE(log_for(sub).empty()) << "nothing fetched";
    EXPECT_FALSE(file_exists(dest + ".part"));
    EXPECT_FALSE(file_exists(dest + ".part.map"));

    // Room enough by the count, and the disk full after the first megabyte written.
    g_free_bytes = 1ll << 40;
    g_write_budget = MiB;
    bv_dl_pwrite = write_until_full;
    EXPECT_EQ(run(2), 0);
    bv_dl_pwrite = pwrite;
    bv_fs_free_bytes_hook = nullptr;
    EXPECT_EQ(std::string(info().error),
              "no room on the disk: the download needs 5.0 MB free in " + dir +
                  "/packs, and 1.0 MB are free; the unfinished download was removed");
    EXPECT_FALSE(file_exists(dest + ".part"));
    EXPECT_FALSE(file_exists(dest + ".part.map"));
    EXPECT_FALSE(file_exists(dest));
    // With the room back the same download goes through.
    ASSERT_EQ(run(2), 1) << info().error;
    EXPECT_TRUE(read_file(dest) == whole);
}

// A cancel ends a transfer within about a second wherever it stands: while the answer is held back
// or while the body trickles in too slowly to reach the sink (the low-speed limit is lengthened so
// that only the cancel can end them).
TEST_F(DownloadTest, CancelEndsAnyTransferWithinASecond) {
    bv_http_low_speed_seconds = 120;
    struct Case {
        const char *what;
        const char *query;
    } cases[] = {
        {"answer held back", "?delay_ms=20000"},
        {"body dripped a byte every 3 s", "?drip=1:3000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        make_parts({5000}, 0, c.query);
        w->https1.clear_log();
        std::chrono::steady_clock::time_point cancelled_at;
        std::thread canceller([&] {
            while (log_for(sub).empty()) usleep(5000);
            usleep(500000);
            cancelled_at = std::chrono::steady_clock::now();
            bv_task_cancel(&task);
        });
        int r = run(1);
        auto ended = std::chrono::steady_clock::now();
        canceller.join();
        EXPECT_EQ(r, 0);
        EXPECT_EQ(info().state, BV_TASK_CANCELLED);
        EXPECT_STREQ(info().error, "cancelled");
        EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(ended - cancelled_at).count(), 1300);
    }
    bv_http_low_speed_seconds = BV_HTTP_LOW_SPEED_SECONDS;
}
