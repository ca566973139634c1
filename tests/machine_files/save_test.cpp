// The save library as files: init, status, directory, read and write, restarts and failed writes.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include "common/in_time.h"
#include "machine_files/machine_files.h"
#include "platform/fs/bv_fs.h"
#include "runtime/sh2_module.h"

namespace {

constexpr uint32_t WORK = 0x06074000u, TABLE = 0x06075000u, CFG = 0x06075100u, STAT = 0x06075200u,
                   DIRREC = 0x06075300u, DATA = 0x06076000u, NAME = 0x06075400u, LIST = 0x06077000u;

struct Saves : machine_disc {
    void SetUp() override {
        machine_disc::SetUp();
        snprintf(hle_save_dir, sizeof hle_save_dir, "%s/saves", dir.c_str());
        for (int i = 0; i < 12; i++) hle_raw_wr(CFG + (uint32_t)i, 0xEE, 1);
        call(kesp_init, WORK, TABLE, CFG);
    }
    void TearDown() override {
        snprintf(hle_save_dir, sizeof hle_save_dir, "saves");
        machine_disc::TearDown();
    }
    // A directory record with that name and data size, and the data itself.
    static void prepare(const char *name, uint32_t size, uint8_t seed) {
        for (uint32_t i = 0; i < KESP_DIR_SIZE; i++) hle_raw_wr(DIRREC + i, 0, 1);
        for (size_t i = 0; i < strlen(name); i++) hle_raw_wr(DIRREC + (uint32_t)i, (uint8_t)name[i], 1);
        hle_raw_wr(DIRREC + 12, 'C', 1);
        hle_raw_wr(DIRREC + 28, size, 4);
        std::vector<uint8_t> d = test_pattern(size, seed);
        hle_write_guest(DATA, d.data(), size);
    }
    static uint32_t write(const char *name, uint32_t size, uint8_t seed, uint32_t mode = 0) {
        prepare(name, size, seed);
        return call(kesp_write, 0, DIRREC, DATA, mode).r[0];
    }
    static uint32_t read(const char *name, uint32_t dst = 0x06078000u) {
        put_name(NAME, name);
        return call(kesp_read, 0, NAME, dst).r[0];
    }
    // The bytes a read put at the default destination.
    static std::vector<uint8_t> read_back(uint32_t size) {
        std::vector<uint8_t> got(size);
        hle_read_guest(got.data(), 0x06078000u, size);
        return got;
    }
    static std::vector<uint32_t> stat(uint32_t size) {
        EXPECT_EQ(call(kesp_stat, 0, size, STAT).r[0], 0u);
        std::vector<uint32_t> v;
        for (uint32_t i = 0; i < 6; i++) v.push_back(hle_raw_rd(STAT + 4 * i, 4));
        return v;
    }
};

TEST_F(Saves, InitWritesTheTableAndConfiguration) {
    for (int k = 0; k < 12; k++)
        EXPECT_EQ(sh2_hi_rd32(TABLE + 4u * (uint32_t)k), hle_bios_kesp_service(k)) << k;
    EXPECT_EQ(sh2_hi_rd32(HLE_BIOS_W_KESP_TABLE), TABLE);
    const uint16_t want[6] = {1, 1, 0, 0, 0, 0};
    for (int i = 0; i < 6; i++) EXPECT_EQ(hle_raw_rd(CFG + 2u * (uint32_t)i, 2), want[i]) << i;
    EXPECT_TRUE(file_exists(hle_save_dir));
}

TEST_F(Saves, StatusNumbers) {
    // No saves: 510 free blocks, 510 * 58 - 30 bytes.
    EXPECT_EQ(stat(1160), (std::vector<uint32_t>{0x8000, 512, 64, 29550, 510, (29550 - 1160) / 64}));
    // One save of 1160 bytes takes (1160 + 30) / 58 rounded up = 21 blocks.
    ASSERT_EQ(write("BRIMVALE_01", 1160, 1), 0u);
    EXPECT_EQ(stat(1160),
              (std::vector<uint32_t>{0x8000, 512, 64, 489 * 58 - 30, 489, (489 * 58 - 30 - 1160) / 64}));
    // Asking for more than is free gives 0, never a negative count.
    EXPECT_EQ(stat(0x7FFFFFFF)[5], 0u);
    for (uint32_t dev : {1u, 2u}) {
        hle_raw_wr(STAT, 0x5A5A5A5Au, 4);
        EXPECT_EQ(call(kesp_stat, dev, 0, STAT).r[0], 1u);
        EXPECT_EQ(hle_raw_rd(STAT, 4), 0x5A5A5A5Au);
    }
}

// A full device has no room left: the free size is 0, never a negative number read as a huge one,
// also when saves copied in by hand take more blocks than the device has.
TEST_F(Saves, AFullDeviceHasNoFreeRoom) {
    const std::string d = std::string(hle_save_dir) + "/";
    struct row {
        const char *name;
        uint32_t size;  // one save of that many bytes
        bool copied;    // and a copy of its files as the writer's next name for it
        uint32_t free_size, free_blocks;
    };
    const row rows[] = {
        {"one block left", 509 * 58 - 30, false, 28, 1},
        {"every block taken", 510 * 58 - 30, false, 0, 0},
        {"more blocks taken than the device has", 510 * 58 - 30, true, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_EQ(call(kesp_format, 0).r[0], KESP_OK);
        ASSERT_EQ(write("BRIMVALE_01", r.size, 1), 0u);
        if (r.copied) {
            write_bytes(d + "BRIMVALE_01~2.bin", read_bytes(d + "BRIMVALE_01.bin"));
            write_bytes(d + "BRIMVALE_01~2.dir", read_bytes(d + "BRIMVALE_01.dir"));
        }
        EXPECT_EQ(stat(0), (std::vector<uint32_t>{0x8000, 512, 64, r.free_size, r.free_blocks, 0}));
        // The free size is what still fits, and one byte more does not.
        EXPECT_EQ(write("BRIMVALE_02", r.free_size + 1, 2), KESP_NOT_ENOUGH);
        if (r.free_size) {
            EXPECT_EQ(write("BRIMVALE_02", r.free_size, 2), KESP_OK);
        }
    }
}

// The services that only answer: each returns 0 in R0 to its caller, from the slot the install fills.
TEST_F(Saves, TheServicesThatOnlyAnswerReturnZero) {
    hle_save_install();
    struct row {
        const char *name;
        int service;
    };
    const row rows[] = {
        {"select partition", KESP_SVC_PARTITION}, {"verify", KESP_SVC_VERIFY},
        {"set the date", KESP_SVC_SET_DATE},      {"first reserved", KESP_SVC_RESERVED0},
        {"last reserved", KESP_SVC_RESERVED11},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        sh2_fn fn = sh2_slot_fn(hle_bios_kesp_service(r.service));
        ASSERT_NE(fn, nullptr);
        EXPECT_EQ(call(fn, 0, 1, 2, 3).r[0], 0u);
    }
}

TEST_F(Saves, WriteReadDirAndDelete) {
    EXPECT_EQ(read("BRIMVALE_01"), 1u);  // missing: 1, so the kernel loads defaults
    put_name(NAME, "");
    EXPECT_EQ(call(kesp_dir, 0, NAME, 4, LIST).r[0], 0u);

    ASSERT_EQ(write("BRIMVALE_01", 1160, 7), 0u);
    ASSERT_EQ(read("BRIMVALE_01"), 0u);
    std::vector<uint8_t> want = test_pattern(1160, 7);
    EXPECT_EQ(read_back(1160), want);
    EXPECT_TRUE(file_exists(std::string(hle_save_dir) + "/BRIMVALE_01.bin"));
    EXPECT_TRUE(file_exists(std::string(hle_save_dir) + "/BRIMVALE_01.dir"));

    put_name(NAME, "BRIM");
    EXPECT_EQ(call(kesp_dir, 0, NAME, 4, LIST).r[0], 1u);
    EXPECT_EQ(hle_raw_rd(LIST + 28, 4), 1160u);
    EXPECT_EQ(hle_raw_rd(LIST + 12, 1), (uint32_t)'C');
    ASSERT_EQ(write("BRIM.b", 10, 8), 0u);  // stored as "BRIM__"
    EXPECT_TRUE(file_exists(std::string(hle_save_dir) + "/BRIM__.bin"));
    EXPECT_EQ(call(kesp_dir, 0, NAME, 4, LIST).r[0], 2u);
    EXPECT_EQ(call(kesp_dir, 0, NAME, 1, LIST).r[0], (uint32_t)-2);  // more match than the table holds
    EXPECT_EQ(call(kesp_dir, 1, NAME, 4, LIST).r[0], 0u);
    put_name(NAME, "OTHER");
    EXPECT_EQ(call(kesp_dir, 0, NAME, 4, LIST).r[0], 0u);

    // Mode 1 keeps an existing save; too large a save does not fit.
    EXPECT_EQ(write("BRIMVALE_01", 20, 9, 1), KESP_FOUND);
    EXPECT_EQ(write("HUGE", 0x8000, 9), KESP_NOT_ENOUGH);
    ASSERT_EQ(read("BRIMVALE_01"), 0u);
    EXPECT_EQ(read_back(1160), want);

    put_name(NAME, "BRIM.b");
    EXPECT_EQ(call(kesp_delete, 0, NAME).r[0], 0u);
    EXPECT_EQ(read("BRIM.b"), 1u);
    EXPECT_FALSE(file_exists(std::string(hle_save_dir) + "/BRIM__.bin"));
}

// Devices 1 and 2 are absent and a save that is not there cannot be deleted: each answers 1 and no
// save is touched.
TEST_F(Saves, AbsentDevicesAndSavesAnswerOne) {
    ASSERT_EQ(write("BRIMVALE_01", 1160, 7), 0u);
    struct row {
        const char *name;
        std::function<uint32_t()> op;
    };
    const std::vector<row> rows = {
        {"format device 1", [] { return call(kesp_format, 1).r[0]; }},
        {"format device 2", [] { return call(kesp_format, 2).r[0]; }},
        {"delete on device 1",
         [] {
             put_name(NAME, "BRIMVALE_01");
             return call(kesp_delete, 1, NAME).r[0];
         }},
        {"delete a save that is not there",
         [] {
             put_name(NAME, "BRIMVALE_02");
             return call(kesp_delete, 0, NAME).r[0];
         }},
        {"read on device 1",
         [] {
             put_name(NAME, "BRIMVALE_01");
             return call(kesp_read, 1, NAME, 0x06078000u).r[0];
         }},
        {"write on device 1", [] { return call(kesp_write, 1, DIRREC, DATA, 0).r[0]; }},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        prepare("BRIMVALE_01", 20, 9);
        EXPECT_EQ(r.op(), KESP_NO_DEVICE);
        ASSERT_EQ(read("BRIMVALE_01"), 0u);
        EXPECT_EQ(read_back(1160), test_pattern(1160, 7));
    }
}

// A saves folder removed while the game runs is made again by the next save.
TEST_F(Saves, AWriteMakesTheSavesFolderAgain) {
    run(std::string("rm -rf '") + hle_save_dir + "'");
    ASSERT_FALSE(file_exists(hle_save_dir));
    ASSERT_EQ(write("BRIMVALE_01", 1160, 3), 0u);
    ASSERT_EQ(read("BRIMVALE_01"), 0u);
    EXPECT_EQ(read_back(1160), test_pattern(1160, 3));
}

// The date service writes the local time as the clock's record: seconds, minutes, hours and day in
// BCD, then the weekday (high nibble) with the month (low nibble), then the year's last two digits
// and its century in BCD.
TEST_F(Saves, TheDateIsTheLocalTimeInTheClocksRecord) {
    constexpr uint32_t REC = 0x06075500u;
    auto bcd = [](int v) { return (uint32_t)((v / 10) << 4 | v % 10); };
    for (int tries = 0; tries < 5; tries++) {
        for (uint32_t i = 0; i < 8; i++) hle_raw_wr(REC + i, 0xEE, 1);
        const time_t before = time(nullptr);
        EXPECT_EQ(call(kesp_get_date, 0, REC).r[0], 0u);
        if (time(nullptr) != before) continue;  // the second changed meanwhile
        struct tm t;
        ASSERT_NE(localtime_r(&before, &t), nullptr);
        const int year = t.tm_year + 1900;
        const uint32_t want[8] = {bcd(t.tm_sec % 60),
                                  bcd(t.tm_min),
                                  bcd(t.tm_hour),
                                  bcd(t.tm_mday),
                                  (uint32_t)(t.tm_wday << 4 | (t.tm_mon + 1)),
                                  bcd(year % 100),
                                  bcd(year / 100 % 100),
                                  0xEE};
        for (uint32_t i = 0; i < 8; i++) EXPECT_EQ(hle_raw_rd(REC + i, 1), want[i]) << i;
        return;
    }
    FAIL() << "the second changed at every try";
}

// Guest names that map to the same file name keep their own saves.
TEST_F(Saves, NamesSharingAFileNameKeepTheirOwnSaves) {
    ASSERT_EQ(write("BRIM.b", 100, 1), 0u);
    ASSERT_EQ(write("BRIM_b", 200, 2), 0u);
    EXPECT_TRUE(file_exists(std::string(hle_save_dir) + "/BRIM__.bin"));
    EXPECT_TRUE(file_exists(std::string(hle_save_dir) + "/BRIM__~2.bin"));
    struct {
        const char *name;
        uint32_t size;
        uint8_t seed;
    } saves[] = {{"BRIM.b", 100, 1}, {"BRIM_b", 200, 2}};
    for (auto &k : saves) {
        SCOPED_TRACE(k.name);
        ASSERT_EQ(read(k.name), 0u);
        EXPECT_EQ(read_back(k.size), test_pattern(k.size, k.seed));
    }
    // Rewriting either one stays in its own file.
    ASSERT_EQ(write("BRIM_b", 300, 3), 0u);
    ASSERT_EQ(read("BRIM.b"), 0u);
    EXPECT_EQ(read_back(100), test_pattern(100, 1));
    put_name(NAME, "BRIM");
    EXPECT_EQ(call(kesp_dir, 0, NAME, 4, LIST).r[0], 2u);
    put_name(NAME, "BRIM.b");
    EXPECT_EQ(call(kesp_delete, 0, NAME).r[0], 0u);
    EXPECT_EQ(read("BRIM.b"), 1u);
    EXPECT_EQ(read("BRIM_b"), 0u);
}

TEST_F(Saves, ASaveSurvivesARestart) {
    pid_t pid = fork();
    if (pid == 0) {
        // Another process writes the save and ends.
        write("BRIMVALE_01", 1160, 42);
        _exit(0);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    ASSERT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0);
    call(kesp_init, WORK, TABLE, CFG);
    ASSERT_EQ(read("BRIMVALE_01"), 0u);
    EXPECT_EQ(read_back(1160), test_pattern(1160, 42));
}

TEST_F(Saves, AnInterruptedWriteLeavesTheOldSave) {
    ASSERT_EQ(write("BRIMVALE_01", 1160, 1), 0u);
    // A full disk: the file size limit stops the new data file half way.
    pid_t pid = fork();
    if (pid == 0) {
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit rl = {600, 600};
        setrlimit(RLIMIT_FSIZE, &rl);
        _exit(write("BRIMVALE_01", 2000, 2) == 0 ? 1 : 0);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 0) << "the failed write reported success";
    // A crash mid-write leaves a partial temporary file beside the save.
    write_text(std::string(hle_save_dir) + "/BRIMVALE_01.bin.tmp", "partial");
    ASSERT_EQ(read("BRIMVALE_01"), 0u);
    EXPECT_EQ(read_back(1160), test_pattern(1160, 1));
}

// A save killed before its rename leaves its own temporary file (".<file>.bin.bvtmp.XXXXXX"); the
// clean-up at the start removes those of the data and the directory files, regular files only, and
// nothing else in the folder (the saves, other files, a link of that name and its target).
TEST_F(Saves, StaleTemporariesOfKilledSavesAreRemovedAndNothingElse) {
    ASSERT_EQ(write("BRIMVALE_01", 1160, 1), 0u);
    pid_t pid = fork();
    if (pid == 0) {
        bv_fs_write_fn = [](int fd, const void *buf, size_t n) -> ssize_t {
            ssize_t w = ::write(fd, buf, n / 2);
            raise(SIGKILL);
            return w;
        };
        _exit(write("BRIMVALE_01", 2000, 2) == 0 ? 1 : 0);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    ASSERT_TRUE(WIFSIGNALED(st));
    const std::string d = std::string(hle_save_dir) + "/";
    std::vector<std::string> left;
    if (DIR *dd = opendir(hle_save_dir)) {
        while (const dirent *e = readdir(dd))
            if (strncmp(e->d_name, ".BRIMVALE_01.bin.bvtmp.", 23) == 0) left.push_back(e->d_name);
        closedir(dd);
    }
    ASSERT_EQ(left.size(), 1u) << "the killed save left no temporary file of the writer's own";
    write_text(d + ".BRIMVALE_02~2.dir.bvtmp.Zz09aB", "partial");
    const char *kept[] = {
        ".BRIMVALE_02.dir.bvtmp",       ".BRIMVALE_02.bin.bvtmp.abc",    ".bin.bvtmp.abcdef",
        "BRIMVALE_02.bin.bvtmp.abcdef", ".brimvale_02.bin.bvtmp.abcdef", ".BRIMVALE_02.txt.bvtmp.abcdef",
        ".port.cfg.bvtmp.abcdef",       ".BRIMVALE_02.bin.tmp.abcdef"};
    for (const char *n : kept) write_text(d + n, "x");
    write_text(dir + "/outside", "keep");
    ASSERT_EQ(symlink((dir + "/outside").c_str(), (d + ".BRIMVALE_03.bin.bvtmp.linked").c_str()), 0);
    int fd = open(hle_save_dir, O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    uint64_t bytes = 0;
    EXPECT_EQ(hle_save_remove_stale(fd, &bytes), 2);
    close(fd);
    EXPECT_GT(bytes, 7u);
    EXPECT_FALSE(file_exists(d + left[0]));
    EXPECT_FALSE(file_exists(d + ".BRIMVALE_02~2.dir.bvtmp.Zz09aB"));
    for (const char *n : kept) EXPECT_TRUE(file_exists(d + n)) << n;
    struct stat ln;
    EXPECT_TRUE(lstat((d + ".BRIMVALE_03.bin.bvtmp.linked").c_str(), &ln) == 0 && S_ISLNK(ln.st_mode));
    std::vector<uint8_t> outside = read_bytes(dir + "/outside");
    EXPECT_EQ(std::string(outside.begin(), outside.end()), "keep");
    ASSERT_EQ(read("BRIMVALE_01"), 0u);
    EXPECT_EQ(read_back(1160), test_pattern(1160, 1));
}

// Files of the player's own beside the saves, whatever they are called (also names that look like
// the temporaries of earlier versions, "<file>.tmp.XXXXXX" and "<file>.tmp"), outlast saves and the
// start's clean-up.
TEST_F(Saves, ThePlayersOwnFilesAreNeverRemoved) {
    const std::string d = std::string(hle_save_dir) + "/";
    const char *mine[] = {"BRIMVALE_01.bin.tmp.backup", "notes.bin.tmp.Report", "BRIMVALE_02.dir.tmp.Zz09aB",
                          "port.cfg.new.backup",        "BRIMVALE_01.bin.tmp",  "BRIMVALE_01.dir.tmp"};
    for (const char *n : mine) write_text(d + n, n);
    ASSERT_EQ(write("BRIMVALE_01", 1160, 1), 0u);
    int fd = open(hle_save_dir, O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(hle_save_remove_stale(fd, nullptr), 0);
    close(fd);
    for (const char *n : mine) {
        ASSERT_TRUE(file_exists(d + n)) << n;
        std::vector<uint8_t> v = read_bytes(d + n);
        EXPECT_EQ(std::string(v.begin(), v.end()), n);
    }
    ASSERT_EQ(read("BRIMVALE_01"), 0u);
    EXPECT_EQ(read_back(1160), test_pattern(1160, 1));
}

TEST_F(Saves, TheDataFileDecidesTheWrite) {
    ASSERT_EQ(write("BRIMVALE_01", 1160, 1), 0u);
    // The disk is full after the data file: the directory file's bytes find no room.
    static int writes;
    writes = 0;
    bv_fs_write_fn = [](int fd, const void *buf, size_t n) -> ssize_t {
        if (++writes == 1) return ::write(fd, buf, n);
        errno = ENOSPC;
        return -1;
    };
    testing::internal::CaptureStderr();
    EXPECT_EQ(write("BRIMVALE_01", 500, 2), 0u);
    bv_fs_write_fn = ::write;
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[hle] save: cannot write "), std::string::npos) << err;
    EXPECT_NE(err.find("the save itself is written"), std::string::npos) << err;
    ASSERT_EQ(read("BRIMVALE_01"), 0u);
    EXPECT_EQ(read_back(500), test_pattern(500, 2));
}

TEST_F(Saves, DamagedSavesReadAsAbsent) {
    ASSERT_EQ(write("BRIMVALE_01", 1160, 1), 0u);
    std::string p = std::string(hle_save_dir) + "/BRIMVALE_01.bin";
    std::vector<uint8_t> good = read_bytes(p);
    struct {
        const char *what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"one byte changed", good},
        {"truncated", std::vector<uint8_t>(good.begin(), good.end() - 100)},
        {"empty", {}},
        {"longer", good},
    };
    cases[0].bytes[600] ^= 1;
    cases[3].bytes.push_back(0);
    for (auto &k : cases) {
        SCOPED_TRACE(k.what);
        write_bytes(p, k.bytes);
        hle_raw_wr(0x06078000u, 0x11111111u, 4);
        testing::internal::CaptureStderr();
        EXPECT_EQ(read("BRIMVALE_01"), 1u);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.rfind("[hle] save: ", 0), 0u) << err;
        EXPECT_EQ(hle_raw_rd(0x06078000u, 4), 0x11111111u);  // nothing copied
    }
    write_bytes(p, good);
    EXPECT_EQ(read("BRIMVALE_01"), 0u);
}

// A damaged data file at a save's name (what a disk or an editor does to it) is kept aside with its
// directory file before the game's next save of that slot takes the name, also in the "only when
// absent" form: each copy under a name of its own, the pair under one number, never over an earlier
// copy or a file of the player's, with one line that says which file it was and where it is kept.
// Once the slot holds a sound save again nothing more is said. The copies are no saves: not listed,
// not counted, left by the format.
TEST_F(Saves, ADamagedSaveIsKeptAsideBeforeItsSlotIsWrittenAgain) {
    const std::string d = std::string(hle_save_dir) + "/";
    ASSERT_EQ(write("BRIMVALE_01", 1160, 1), 0u);
    const std::vector<uint8_t> good = read_bytes(d + "BRIMVALE_01.bin"),
                               rec = read_bytes(d + "BRIMVALE_01.dir");
    std::vector<uint8_t> flipped = good, longer = good, magic = good;
    flipped[600] ^= 0x10;
    longer.push_back(0);
    magic[0] = 'X';
    const struct {
        const char *what;
        std::vector<uint8_t> bytes;
        uint32_t mode;
    } cases[] = {
        {"one bit flipped", flipped, 0},
        {"its last byte cut", std::vector<uint8_t>(good.begin(), good.end() - 1), 1},
        {"empty", {}, 0},
        {"one byte added", longer, 1},
        {"40 KiB of noise", test_pattern(40 << 10, 9), 0},
        {"another magic", magic, 1},
    };
    // A file of the player's at the third copy's directory name: that pair takes the next number.
    write_text(d + "BRIMVALE_01.dir.damaged.3", "mine");
    std::vector<std::string> kept;
    int n = 0;
    for (const auto &k : cases) {
        SCOPED_TRACE(k.what);
        ++n;
        const int num = n < 3 ? n : n + 1;
        const std::string tail = num > 1 ? ".damaged." + std::to_string(num) : ".damaged";
        kept.push_back(tail);
        write_bytes(d + "BRIMVALE_01.bin", k.bytes);
        const uint32_t size = 500 + (uint32_t)n;
        testing::internal::CaptureStderr();
        EXPECT_EQ(write("BRIMVALE_01", size, (uint8_t)(10 + n), k.mode), 0u);
        std::string err = testing::internal::GetCapturedStderr();
        const std::string line = "[hle] save: " + d +
                                 "BRIMVALE_01.bin is damaged or cannot be read: it is kept as " + d +
                                 "BRIMVALE_01.bin" + tail + ", its directory file as " + d +
                                 "BRIMVALE_01.dir" + tail + "; the new save takes its place\n";
        const size_t at = err.find(line);
        EXPECT_NE(at, std::string::npos) << err;
        EXPECT_EQ(err.find(line, at + 1), std::string::npos) << "said once\n" << err;
        EXPECT_EQ(read_bytes(d + "BRIMVALE_01.bin" + tail), k.bytes);
        EXPECT_EQ(read_bytes(d + "BRIMVALE_01.dir" + tail), rec);
        ASSERT_EQ(read("BRIMVALE_01"), 0u);
        EXPECT_EQ(read_back(size), test_pattern(size, (uint8_t)(10 + n)));
        // The slot holds a sound save again: its next save says nothing and keeps no copy.
        testing::internal::CaptureStderr();
        EXPECT_EQ(write("BRIMVALE_01", 1160, 1), 0u);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
    EXPECT_FALSE(file_exists(d + "BRIMVALE_01.bin.damaged.3"));
    EXPECT_FALSE(file_exists(d + "BRIMVALE_01.bin.damaged.8"));
    put_name(NAME, "");
    EXPECT_EQ(call(kesp_dir, 0, NAME, 8, LIST).r[0], 1u);
    EXPECT_EQ(stat(0)[4], 510u - 21) << "the copies take no blocks";
    EXPECT_EQ(call(kesp_format, 0).r[0], KESP_OK);
    EXPECT_EQ(read("BRIMVALE_01"), 1u);
    for (size_t i = 0; i < kept.size(); i++) {
        EXPECT_EQ(read_bytes(d + "BRIMVALE_01.bin" + kept[i]), cases[i].bytes) << kept[i];
        EXPECT_EQ(read_bytes(d + "BRIMVALE_01.dir" + kept[i]), rec) << kept[i];
    }
    std::vector<uint8_t> mine = read_bytes(d + "BRIMVALE_01.dir.damaged.3");
    EXPECT_EQ(std::string(mine.begin(), mine.end()), "mine");
}

// A damaged save that cannot be kept aside (99 earlier copies in the way, a folder that refuses the
// rename) is not written over: the write fails with a line that gives the cause, and the damaged file
// stays at its name.
TEST_F(Saves, ADamagedSaveThatCannotBeKeptAsideIsNotWrittenOver) {
    const std::string d = std::string(hle_save_dir) + "/";
    const std::vector<uint8_t> damaged = test_pattern(2000, 5);
    write_bytes(d + "BRIMVALE_01.bin", damaged);
    static std::string line;
    line = "[hle] save: " + d + "BRIMVALE_01.bin is damaged or cannot be read, and it cannot be kept aside (";
    // The folder refuses: read-only for whoever saves (root ignores folder permissions, so the child
    // gives them up first). 0 when the write failed with the line.
    pid_t pid = fork();
    if (pid == 0) {
        chmod(dir.c_str(), 0755);
        chmod(hle_save_dir, 0555);
        if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        testing::internal::CaptureStderr();
        const uint32_t r = write("BRIMVALE_01", 1160, 1);
        const std::string err = testing::internal::GetCapturedStderr();
        if (r != KESP_NO_DEVICE) _exit(1);
        _exit(err.find(line + strerror(EACCES) + "); the new save is not written") == std::string::npos ? 2
                                                                                                        : 0);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    chmod(hle_save_dir, 0755);
    chmod(dir.c_str(), 0700);
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 0) << "1: the write did not fail; 2: not the line with the cause";
    EXPECT_EQ(read_bytes(d + "BRIMVALE_01.bin"), damaged);

    write_text(d + "BRIMVALE_01.bin.damaged", "1");
    for (int n = 2; n <= 99; n++) write_text(d + "BRIMVALE_01.bin.damaged." + std::to_string(n), "n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(write("BRIMVALE_01", 1160, 1), KESP_NO_DEVICE);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(line + "99 earlier copies are in the way); the new save is not written"),
              std::string::npos)
        << err;
    EXPECT_EQ(read_bytes(d + "BRIMVALE_01.bin"), damaged);
    EXPECT_FALSE(file_exists(d + "BRIMVALE_01.bin.damaged.100"));
    std::vector<uint8_t> first = read_bytes(d + "BRIMVALE_01.bin.damaged");
    EXPECT_EQ(std::string(first.begin(), first.end()), "1");
}

// Only the files the game writes are saves: its own names ("NAME.bin", "NAME~n.bin" as the writer
// forms them) holding a save of a name that maps to them. A player's copies beside a save, under any
// other name (also a game's name holding another slot's save), are not listed, take no blocks, never
// come back as the save when it is deleted, and outlast the format with their bytes.
TEST_F(Saves, OnlyTheFilesTheGameWritesAreSaves) {
    const std::string d = std::string(hle_save_dir) + "/";
    ASSERT_EQ(write("BRIMVALE_01", 1160, 1), 0u);
    const std::vector<uint8_t> bin = read_bytes(d + "BRIMVALE_01.bin"),
                               rec = read_bytes(d + "BRIMVALE_01.dir");
    const char *copies[] = {"BRIMVALE_01 (copy)", "brimvale_01",    "BRIMVALE_01X",     ".BRIMVALE_01",
                            "BRIMVALE_01~1",      "BRIMVALE_01~02", "BRIMVALE_01~1000", "BRIMVALE_01~",
                            "BRIMVALE_01~2x",     "BRIMVALE_02"};
    for (const char *c : copies) {
        write_bytes(d + c + ".bin", bin);
        write_bytes(d + c + ".dir", rec);
    }
    // Files of other kinds that end in ".bin": not read as saves, so nothing is said of them.
    const char *others[] = {"notes", "BRIMVALE_012", "track01"};
    for (const char *o : others) write_text(d + o + ".bin", o);
    ASSERT_EQ(write("BRIMVALE_01", 500, 2), 0u);
    put_name(NAME, "");
    testing::internal::CaptureStderr();
    EXPECT_EQ(call(kesp_dir, 0, NAME, 16, LIST).r[0], 1u);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(hle_raw_rd(LIST + 28, 4), 500u);
    EXPECT_EQ(stat(0)[4], 510u - 10) << "only the save's own blocks are used";
    ASSERT_EQ(read("BRIMVALE_01"), 0u);
    EXPECT_EQ(read_back(500), test_pattern(500, 2));
    // A save of the slot whose name a copy holds goes beside it.
    ASSERT_EQ(write("BRIMVALE_02", 300, 3), 0u);
    ASSERT_EQ(read("BRIMVALE_02"), 0u);
    EXPECT_EQ(read_back(300), test_pattern(300, 3));
    put_name(NAME, "");
    EXPECT_EQ(call(kesp_dir, 0, NAME, 16, LIST).r[0], 2u);
    put_name(NAME, "BRIMVALE_01");
    EXPECT_EQ(call(kesp_delete, 0, NAME).r[0], 0u);
    EXPECT_EQ(read("BRIMVALE_01"), 1u) << "a copy came back as the deleted save";
    EXPECT_EQ(call(kesp_format, 0).r[0], KESP_OK);
    put_name(NAME, "");
    EXPECT_EQ(call(kesp_dir, 0, NAME, 16, LIST).r[0], 0u);
    EXPECT_EQ(stat(0)[4], 510u);
    for (const char *c : copies) {
        SCOPED_TRACE(c);
        EXPECT_EQ(read_bytes(d + c + ".bin"), bin);
        EXPECT_EQ(read_bytes(d + c + ".dir"), rec);
    }
    for (const char *o : others) EXPECT_TRUE(file_exists(d + o + ".bin")) << o;
}

// A link planted at either temporary name is replaced, never written through: the file it points
// at keeps its bytes, and the save and its directory file are plain files afterwards.
TEST_F(Saves, LinksPlantedAtTheTemporaryNamesAreNotFollowed) {
    for (const char *ext : {".bin", ".dir"}) {
        SCOPED_TRACE(ext);
        std::string victim = dir + "/outside.txt";
        write_text(victim, "keep me");
        std::string tmp = std::string(hle_save_dir) + "/.BRIMVALE_01" + ext + ".bvtmp";
        unlink(tmp.c_str());
        ASSERT_EQ(symlink(victim.c_str(), tmp.c_str()), 0);
        EXPECT_EQ(write("BRIMVALE_01", 1160, 3), 0u);
        {
            std::vector<uint8_t> v = read_bytes(victim);
            EXPECT_EQ(std::string(v.begin(), v.end()), "keep me");
        }
        for (const char *e : {".bin", ".dir"}) {
            struct stat st;
            ASSERT_EQ(lstat((std::string(hle_save_dir) + "/BRIMVALE_01" + e).c_str(), &st), 0);
            EXPECT_TRUE(S_ISREG(st.st_mode)) << e;
        }
        struct stat st;
        EXPECT_NE(lstat(tmp.c_str(), &st), 0) << "the temporary name is gone";
        ASSERT_EQ(read("BRIMVALE_01"), 0u);
        EXPECT_EQ(read_back(1160), test_pattern(1160, 3));
    }
}

// A FIFO (no writer) or a link to /dev/zero planted at the save's data file: neither a write nor a
// read waits on it (each runs in a child stopped after five seconds), the write is refused with its
// line and what was planted stays.
TEST_F(Saves, NoSaveIsReadFromOrWrittenOverAFifoOrADevice) {
    std::string p = std::string(hle_save_dir) + "/BRIMVALE_01.bin";
    for (bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "a FIFO" : "a link to /dev/zero");
        unlink(p.c_str());
        ASSERT_EQ(fifo ? mkfifo(p.c_str(), 0644) : symlink("/dev/zero", p.c_str()), 0);
        int code = exit_code_in_time(5, [] {
            testing::internal::CaptureStderr();
            uint32_t r = write("BRIMVALE_01", 1160, 3);
            std::string err = testing::internal::GetCapturedStderr();
            if (r != KESP_NO_DEVICE) return 1;
            if (err.find("BRIMVALE_01.bin is not a regular file") == std::string::npos) return 2;
            return read("BRIMVALE_01") == 1u ? 0 : 3;
        });
        EXPECT_EQ(code, 0) << "-1: it waited or read for ever; 1: written; 2: no line; 3: read";
        struct stat st;
        ASSERT_EQ(lstat(p.c_str(), &st), 0);
        EXPECT_TRUE(fifo ? S_ISFIFO(st.st_mode) : S_ISLNK(st.st_mode));
    }
}

// A data file whose hash is right but whose data length disagrees with the size in its own record is
// damaged: it reads as absent with its line, a read copies nothing, and the device's free blocks
// do not count it.
TEST_F(Saves, ASaveWhoseLengthDisagreesWithItsRecordIsDamaged) {
    ASSERT_EQ(write("BRIMVALE_01", 8000, 1), 0u);
    std::string p = std::string(hle_save_dir) + "/BRIMVALE_01.bin";
    std::vector<uint8_t> good = read_bytes(p);
    std::vector<uint8_t> payload(good.begin() + 16, good.end());
    auto framed = [](std::vector<uint8_t> pl) {
        std::vector<uint8_t> out(16);
        memcpy(out.data(), "BVSV", 4);
        uint32_t n = (uint32_t)pl.size();
        uint64_t h = sh2_fnv1a64(pl.data(), pl.size());
        for (int i = 0; i < 4; i++) out[4 + i] = (uint8_t)(n >> (8 * i));
        for (int i = 0; i < 8; i++) out[8 + i] = (uint8_t)(h >> (8 * i));
        out.insert(out.end(), pl.begin(), pl.end());
        return out;
    };
    std::vector<uint8_t> longer = payload, shorter = payload, huge = payload;
    longer.resize(KESP_DIR_SIZE + 40868, 0xAB);
    shorter.resize(KESP_DIR_SIZE + 7999);
    huge[28] = 0x7F;  // the record claims far more than the device holds
    struct {
        const char *what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"40,868 data bytes for a record of 8,000", framed(longer)},
        {"one byte short of its record", framed(shorter)},
        {"a record larger than the device", framed(huge)},
    };
    uint32_t free_empty = 0;
    {
        std::vector<uint8_t> keep = good;
        unlink(p.c_str());
        free_empty = stat(0)[4];
        write_bytes(p, keep);
    }
    for (auto &k : cases) {
        SCOPED_TRACE(k.what);
        write_bytes(p, k.bytes);
        for (uint32_t i = 0; i < 0xA000; i += 4) hle_raw_wr(0x06078000u + i, 0x11111111u, 4);
        testing::internal::CaptureStderr();
        EXPECT_EQ(read("BRIMVALE_01"), 1u);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("[hle] save: "), std::string::npos) << err;
        EXPECT_NE(err.find("damaged or truncated"), std::string::npos) << err;
        EXPECT_EQ(hle_raw_rd(0x06078000u, 4), 0x11111111u) << "nothing copied";
        EXPECT_EQ(hle_raw_rd(0x06078000u + 8000, 4), 0x11111111u) << "nothing past the record";
        testing::internal::CaptureStderr();
        EXPECT_EQ(stat(0)[4], free_empty) << "a damaged save takes no blocks";
        EXPECT_EQ(write("BRIMVALE_02", 1000, 4), 0u) << "later saves still fit";
        testing::internal::GetCapturedStderr();
        unlink((std::string(hle_save_dir) + "/BRIMVALE_02.bin").c_str());
        unlink((std::string(hle_save_dir) + "/BRIMVALE_02.dir").c_str());
    }
    write_bytes(p, good);
    EXPECT_EQ(read("BRIMVALE_01"), 0u);
}

// Formatting a folder in which nothing can be deleted reports failure (the saves are all still
// there); a folder that can be cleared reports success.
TEST_F(Saves, FormatReportsFailureWhenNothingCouldBeDeleted) {
    ASSERT_EQ(write("BRIMVALE_01", 1160, 1), 0u);
    ASSERT_EQ(write("BRIMVALE_02", 500, 2), 0u);
    testing::internal::CaptureStderr();
    pid_t pid = fork();
    if (pid == 0) {
        // Read-only for whoever runs the format (root ignores folder permissions, so the child gives
        // them up first).
        chmod(dir.c_str(), 0755);
        chmod(hle_save_dir, 0555);
        if (getuid() == 0 && setgid(65534) != 0) _exit(3);
        if (getuid() == 0 && setuid(65534) != 0) _exit(3);
        _exit((int)call(kesp_format, 0).r[0]);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    std::string err = testing::internal::GetCapturedStderr();
    chmod(hle_save_dir, 0755);
    chmod(dir.c_str(), 0700);
    EXPECT_NE(err.find("[hle] save: cannot delete "), std::string::npos) << err;
    EXPECT_NE(err.find("BRIMVALE_02.bin"), std::string::npos) << err;
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), (int)KESP_NO_DEVICE);
    EXPECT_EQ(read("BRIMVALE_01"), 0u);
    EXPECT_EQ(read("BRIMVALE_02"), 0u);
    EXPECT_EQ(call(kesp_format, 0).r[0], KESP_OK);
    EXPECT_EQ(read("BRIMVALE_01"), 1u);
    EXPECT_EQ(read("BRIMVALE_02"), 1u);
}

}  // namespace
