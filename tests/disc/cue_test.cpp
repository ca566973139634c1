// CUE sheets to track records, bad sheets, and sector reads through them.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <string.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/sysmacros.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "disc/bv_disc.h"
#include "disc/disc.h"
#include "disc/disc_fixture.h"

namespace {

struct want_track {
    int audio, sector_size, file;
    uint32_t fad0, fad1, length;
    uint64_t offset;
};

struct cue_case {
    const char *what;
    const char *text;
    std::vector<uint64_t> sizes;
    std::vector<want_track> tracks;
    uint32_t end_fad;
};

TEST(CueSheet, VariantsMapToTrackRecords) {
    const std::vector<cue_case> cases = {
        {"one 2048 data file",
         "FILE \"game.iso\" BINARY\n  TRACK 01 MODE1/2048\n    INDEX 01 00:00:00\n",
         {100 * 2048},
         {{0, 2048, 0, 150, 150, 100, 0}},
         250},
        {"one 2352 file, quoted name with spaces, CRLF, INDEX 00 and 01",
         "REM made by a ripper\r\nFILE \"Game (USA).bin\" BINARY\r\n  TRACK 01 MODE1/2352\r\n    INDEX 01 "
         "00:00:00\r\n"
         "  TRACK 02 AUDIO\r\n    INDEX 00 00:10:00\r\n    INDEX 01 00:12:00\r\n"
         "  TRACK 03 AUDIO\r\n    INDEX 01 00:20:00\r\n",
         {2000 * 2352},
         {{0, 2352, 0, 150, 150, 750, 0},
          {1, 2352, 0, 900, 1050, 600, 900ull * 2352},
          {1, 2352, 0, 1650, 1650, 500, 1500ull * 2352}},
         2150},
        {"several files, lower case, PREGAP",
         "file data.bin binary\n  track 01 mode1/2352\n    index 01 00:00:00\n"
         "file \"t 02.bin\" binary\n  track 02 audio\n    pregap 00:02:00\n    index 01 00:00:00\n"
         "file t03.bin binary\n  track 03 audio\n    index 00 00:00:00\n    index 01 00:02:00\n",
         {300 * 2352, 400 * 2352, 500 * 2352},
         {{0, 2352, 0, 150, 150, 300, 0},
          {1, 2352, 1, 450, 600, 400, 0},
          {1, 2352, 2, 1000, 1150, 350, 150ull * 2352}},
         1500},
        {"2048 data file then audio files",
         "FILE \"d.iso\" BINARY\nTRACK 01 MODE1/2048\nINDEX 01 00:00:00\nFILE \"a.bin\" BINARY\nTRACK 02 "
         "AUDIO\n"
         "INDEX 00 00:00:00\nINDEX 01 00:02:00\n",
         {1000 * 2048, 400 * 2352},
         {{0, 2048, 0, 150, 150, 1000, 0}, {1, 2352, 1, 1150, 1300, 250, 150ull * 2352}},
         1550},
    };
    for (const cue_case &c : cases) {
        SCOPED_TRACE(c.what);
        disc_image img;
        ASSERT_EQ(disc_parse_cue(&img, c.text, strlen(c.text), "/x/game.cue", 0, c.sizes.data()), 0);
        ASSERT_EQ(img.ntracks, (int)c.tracks.size());
        for (size_t i = 0; i < c.tracks.size(); i++) {
            const disc_track &t = img.tracks[i];
            const want_track &w = c.tracks[i];
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(t.number, (int)i + 1);
            EXPECT_EQ(t.audio, w.audio);
            EXPECT_EQ(t.sector_size, w.sector_size);
            EXPECT_EQ(t.file, w.file);
            EXPECT_EQ(t.fad_index0, w.fad0);
            EXPECT_EQ(t.fad_index1, w.fad1);
            EXPECT_EQ(t.length, w.length);
            EXPECT_EQ(t.offset, w.offset);
        }
        EXPECT_EQ(img.end_fad, c.end_fad);
        disc_close(&img);
    }
}

TEST(CueSheet, FilesAreLookedUpBesideTheSheet) {
    const char *text = "FILE \"Game (USA).bin\" BINARY\nTRACK 01 MODE1/2352\nINDEX 01 00:00:00\n";
    uint64_t size = 10 * 2352;
    disc_image img;
    ASSERT_EQ(disc_parse_cue(&img, text, strlen(text), "/games/rips/game.cue", 0, &size), 0);
    EXPECT_STREQ(img.paths[0], "/games/rips/Game (USA).bin");
    disc_close(&img);
}

TEST(CueSheet, BadSheetsAreRefused) {
    std::string hundred = "FILE a.bin BINARY\n";
    for (int i = 1; i <= 100; i++) {
        char l[64];
        snprintf(l, sizeof l, "TRACK %02d AUDIO\nINDEX 01 %02d:00:00\n", i % 100 ? i : 99, i - 1);
        hundred += l;
    }
    const std::string b =
        "FILE \"g.bin\" BINARY\nTRACK 01 MODE1/2352\nINDEX 01 00:00:00\nTRACK 02 AUDIO\nINDEX 01 00:20:00\n";
    struct bad {
        const char *what;
        std::string text;
        uint64_t size;
    } cases[] = {
        {"100 tracks", hundred, 1ull << 32},
        {"empty", "", 1000},
        {"TRACK before FILE", "TRACK 01 AUDIO\nINDEX 01 00:00:00\n", 1000},
        {"unsupported mode", "FILE a.bin BINARY\nTRACK 01 MODE2/2352\nINDEX 01 00:00:00\n", 1 << 20},
        {"no INDEX 01", "FILE a.bin BINARY\nTRACK 01 AUDIO\nINDEX 00 00:00:00\n", 1 << 20},
        {"parent folder in name", "FILE \"../a.bin\" BINARY\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n", 1 << 20},
        {"sub folder in name", "FILE \"sub/a.bin\" BINARY\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n", 1 << 20},
        {"drive path in name", "FILE \"C:\\rips\\a.bin\" BINARY\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n",
         1 << 20},
        {"unterminated quote", "FILE \"a.bin BINARY\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n", 1 << 20},
        {"WAVE file", "FILE a.wav WAVE\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n", 1 << 20},
        {"POSTGAP", "FILE a.bin BINARY\nTRACK 01 AUDIO\nINDEX 01 00:00:00\nPOSTGAP 00:02:00\n", 1 << 20},
        {"seconds past 59", "FILE a.bin BINARY\nTRACK 01 AUDIO\nINDEX 01 00:60:00\n", 1 << 20},
        {"INDEX 00 after 01", "FILE a.bin BINARY\nTRACK 01 AUDIO\nINDEX 01 00:02:00\nINDEX 00 00:00:00\n",
         1 << 20},
        {"tracks out of order", "FILE a.bin BINARY\nTRACK 02 AUDIO\nINDEX 01 00:00:00\n", 1 << 20},
        {"track 2 inside track 1",
         "FILE a.bin BINARY\nTRACK 01 AUDIO\nINDEX 01 00:10:00\nTRACK 02 AUDIO\nINDEX 01 00:05:00\n",
         1 << 30},
        {"truncated file: track 2 past its end", b, 1000 * 2352},
        {"truncated file: empty", b, 0},
    };
    for (const bad &c : cases) {
        SCOPED_TRACE(c.what);
        disc_image img;
        testing::internal::CaptureStderr();
        int rc = disc_parse_cue(&img, c.text.data(), c.text.size(), "/x/bad.cue", 0, &c.size);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(rc, -1);
        EXPECT_EQ(err.rfind("[disc] ", 0), 0u) << err;
        EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
        EXPECT_EQ(img.ntracks, 0);
    }
    // A sheet whose folder and file name do not fit one path is refused, never opened cut short.
    std::string deep = "/" + std::string(DISC_PATH_MAX - 6, 'd') + "/x.cue";
    disc_image img;
    const uint64_t size = 1 << 20;
    testing::internal::CaptureStderr();
    EXPECT_EQ(disc_parse_cue(&img, "FILE a.bin BINARY\nTRACK 01 AUDIO\nINDEX 01 00:00:00\n", 51, deep.c_str(),
                             0, &size),
              -1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("is too long"), std::string::npos) << err;
}

TEST(CueSheet, MissingFileIsReportedByName) {
    std::string dir = tmp_dir("cue_missing");
    write_text(dir + "/g.cue", "FILE \"gone.bin\" BINARY\nTRACK 01 MODE1/2352\nINDEX 01 00:00:00\n");
    disc_image img;
    testing::internal::CaptureStderr();
    EXPECT_EQ(disc_open(&img, (dir + "/g.cue").c_str()), -1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("gone.bin"), std::string::npos) << err;
    testing::internal::CaptureStderr();
    EXPECT_EQ(disc_open(&img, (dir + "/nothing.cue").c_str()), -1);
    err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("nothing.cue"), std::string::npos) << err;
    run("rm -rf " + dir);
}

// The sheet's path and the names it holds reach the terminal escaped: control bytes and bytes that are
// not UTF-8 as \xHH.
TEST(CueSheet, PathsAndNamesOfTheSheetAreEscapedInItsLines) {
    std::string dir = tmp_dir("cue_escaped");
    std::string cue = dir + "/g\x1b[2J\xff.cue";
    write_text(cue, "FILE \"\x1b]0;owned\x07.bin\" BINARY\nTRACK 01 MODE1/2352\nINDEX 01 00:00:00\n");
    disc_image img;
    testing::internal::CaptureStderr();
    EXPECT_NE(disc_open(&img, cue.c_str()), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[disc] " + dir + "/g\\x1B[2J\\xFF.cue: "), std::string::npos) << err;
    EXPECT_NE(err.find("\"" + dir + "/\\x1B]0;owned\\x07.bin\""), std::string::npos) << err;
    EXPECT_EQ(err.find_first_of("\x1b\x07\xff"), std::string::npos) << err;
}

// A FIFO, a folder or a device where the sheet or a track file should be is refused with a "[disc]"
// line at once; nothing waits for a writer. Each open runs in a child with a time limit, so a hang
// shows as a failure instead of stopping the suite.
TEST(CueSheet, FilesThatAreNotRegularAreRefusedWithoutWaiting) {
    std::string dir = tmp_dir("cue_fifo");
    std::string good_sheet = "FILE \"t.bin\" BINARY\nTRACK 01 MODE1/2352\nINDEX 01 00:00:00\n";
    struct {
        const char *what;
        const char *sheet_kind;  // "fifo", "dir" or "file"
        const char *bin_kind;    // "fifo", "dir", "dev" or "file"
        const char *line;
    } cases[] = {
        {"FIFO as the sheet", "fifo", "file", "is not a regular file; refused"},
        {"folder as the sheet", "dir", "file", "is a folder, not a CUE sheet; refused"},
        {"FIFO as the track file", "file", "fifo", "named by the sheet is not a regular file; refused"},
        {"folder as the track file", "file", "dir", "named by the sheet is not a regular file; refused"},
        {"device as the track file", "file", "dev", "named by the sheet is not a regular file; refused"},
        {"socket as the track file", "file", "socket", "named by the sheet is not a regular file; refused"},
    };
    for (auto &k : cases) {
        SCOPED_TRACE(k.what);
        run("rm -rf '" + dir + "/c' && mkdir -p '" + dir + "/c'");
        std::string cue = dir + "/c/g.cue", bin = dir + "/c/t.bin";
        if (!strcmp(k.sheet_kind, "fifo"))
            ASSERT_EQ(mkfifo(cue.c_str(), 0600), 0);
        else if (!strcmp(k.sheet_kind, "dir"))
            ASSERT_EQ(mkdir(cue.c_str(), 0700), 0);
        else
            write_text(cue, good_sheet);
        if (!strcmp(k.bin_kind, "fifo"))
            ASSERT_EQ(mkfifo(bin.c_str(), 0600), 0);
        else if (!strcmp(k.bin_kind, "dir"))
            ASSERT_EQ(mkdir(bin.c_str(), 0700), 0);
        else if (!strcmp(k.bin_kind, "dev"))
            ASSERT_EQ(symlink("/dev/zero", bin.c_str()), 0);
        else if (!strcmp(k.bin_kind, "socket")) {
            int sfd = socket(AF_UNIX, SOCK_STREAM, 0);
            struct sockaddr_un sa = {};
            sa.sun_family = AF_UNIX;
            ASSERT_LT(bin.size(), sizeof sa.sun_path);
            memcpy(sa.sun_path, bin.c_str(), bin.size() + 1);
            ASSERT_EQ(bind(sfd, (struct sockaddr *)&sa, sizeof sa), 0);
            close(sfd);
        } else
            write_bytes(bin, std::vector<uint8_t>(2352 * 4));
        std::string log = dir + "/err.txt";
        pid_t pid = fork();
        if (pid == 0) {
            alarm(5);
            int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(fd, 2);
            disc_image img;
            _exit(disc_open(&img, cue.c_str()) == -1 ? 0 : 1);
        }
        int st = 0;
        waitpid(pid, &st, 0);
        ASSERT_FALSE(WIFSIGNALED(st)) << "the open hung (killed by signal " << WTERMSIG(st) << ")";
        EXPECT_EQ(WEXITSTATUS(st), 0) << "refused";
        std::vector<uint8_t> e = read_bytes(log);
        std::string err(e.begin(), e.end());
        EXPECT_EQ(err.rfind("[disc] ", 0), 0u) << err;
        EXPECT_NE(err.find(k.line), std::string::npos) << err;
    }
    run("rm -rf " + dir);
}

// What a sheet names is looked at before it is opened: a FIFO and a device (a node of its own made
// here, as /dev/zero is, and a link to it) are refused without one open of theirs, by the sheet
// reader and by the quick look the launcher takes first; a link to a regular file still reads. The
// opens are counted by inotify on the node itself; each case runs in a child stopped after five
// seconds.
TEST(CueSheet, FifosAndDevicesAreNeverOpened) {
    std::string dir = tmp_dir("cue_noopen");
    std::string fifo = dir + "/fifo", dev = dir + "/zero", dev_link = dir + "/zero_link";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(mknod(dev.c_str(), S_IFCHR | 0600, makedev(1, 5)), 0)
        << "mknod needs root: " << strerror(errno);
    ASSERT_EQ(symlink(dev.c_str(), dev_link.c_str()), 0);
    std::vector<uint8_t> track(2352 * 4);
    write_bytes(dir + "/t.bin", track);
    ASSERT_EQ(symlink((dir + "/t.bin").c_str(), (dir + "/t_link.bin").c_str()), 0);
    auto sheet_for = [&](const std::string &file) {
        std::string cue = dir + "/" + file + ".cue";
        write_text(cue, "FILE \"" + file + "\" BINARY\nTRACK 01 MODE1/2352\nINDEX 01 00:00:00\n");
        return cue;
    };
    // The result of the call in a child (0 refused, 1 read, -1 stopped), and the opens of the node.
    auto opens_during = [&](const std::string &node, const std::function<int()> &call, int *opens) {
        int in = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        EXPECT_GE(in, 0);
        EXPECT_GE(inotify_add_watch(in, node.c_str(), IN_OPEN), 0) << node;
        pid_t pid = fork();
        if (pid == 0) {
            alarm(5);
            int null = open("/dev/null", O_WRONLY);
            dup2(null, 2);
            _exit(call());
        }
        int st = 0;
        waitpid(pid, &st, 0);
        *opens = 0;
        alignas(inotify_event) char buf[4096];
        for (ssize_t n; (n = read(in, buf, sizeof buf)) > 0;)
            for (ssize_t at = 0; at < n;
                 at += (ssize_t)sizeof(inotify_event) + ((inotify_event *)(buf + at))->len)
                *opens += (((inotify_event *)(buf + at))->mask & IN_OPEN) != 0;
        close(in);
        return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    };
    auto open_sheet = [](const std::string &cue) {
        return [cue] {
            disc_image img;
            int r = disc_open(&img, cue.c_str());
            if (r == 0) disc_close(&img);
            return r == 0 ? 1 : 0;
        };
    };
    auto precheck = [](const std::string &cue) {
        return [cue] {
            int32_t tracks = 0;
            return bv_disc_image_precheck(cue.c_str(), &bv_disc_supported, &tracks) == BV_DISC_ERR_OPEN ? 0
                                                                                                        : 1;
        };
    };
    struct row {
        const char *what;
        std::string node;           // what is watched
        std::function<int()> call;  // the reader on its sheet
        int want;                   // 0 refused, 1 read
    };
    const std::vector<row> rows = {
        {"a FIFO named by the sheet", fifo, open_sheet(sheet_for("fifo")), 0},
        {"a device named by the sheet", dev, open_sheet(sheet_for("zero")), 0},
        {"a link to a device named by the sheet", dev, open_sheet(sheet_for("zero_link")), 0},
        {"a FIFO as the sheet", fifo, open_sheet(fifo), 0},
        {"a device as the sheet", dev, open_sheet(dev_link), 0},
        {"the quick look at a FIFO as the sheet", fifo, precheck(fifo), 0},
        {"the quick look at a device as the sheet", dev, precheck(dev_link), 0},
        {"the quick look at a sheet naming a device", dev, precheck(sheet_for("zero")), 0},
        {"a link to a regular file", dir + "/t.bin", open_sheet(sheet_for("t_link.bin")), 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        int opens = -1;
        EXPECT_EQ(opens_during(r.node, r.call, &opens), r.want) << "0 refused, 1 read, -1 hung";
        if (r.want == 0)
            EXPECT_EQ(opens, 0) << "opened before its kind was looked at";
        else
            EXPECT_GE(opens, 1) << "the watch sees opens";
    }
    run("rm -rf " + dir);
}

// A file that is no sheet is named for what it is, with what to pass instead: the one real sheet
// beside it (or inside the folder) when there is exactly one, else the sheet of the image in general.
TEST(CueSheet, FilesThatAreNoSheetSayWhatTheyAreAndWhatToPass) {
    std::string dir = tmp_dir("cue_what");
    const std::string sheet = "FILE \"t.bin\" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n";
    struct {
        const char *what;
        const char *given;                // inside the case's folder
        std::vector<std::string> sheets;  // real sheets written beside it
        std::string said;                 // after "[disc] \"<given path>\" "
        bool names_sheet;                 // the line ends in --disc "<the one sheet>"
    } cases[] = {
        {"text named .cue, one sheet beside",
         "notes.cue",
         {"game.cue"},
         "is not a CUE sheet but some other text (it names no TRACK); pass the .cue sheet beside it",
         true},
        {"text named .cue alone",
         "notes.cue",
         {},
         "is not a CUE sheet but some other text (it names no TRACK); pass the .cue sheet that came with "
         "your "
         "disc image's .bin files",
         false},
        {"text named .cue, two sheets beside",
         "notes.cue",
         {"a.cue", "b.cue"},
         "is not a CUE sheet but some other text (it names no TRACK); pass the .cue sheet that came with "
         "your "
         "disc image's .bin files",
         false},
        {"a track given as the sheet",
         "t.bin",
         {"game.cue"},
         "is not a CUE sheet but a file of 2 MiB (a track of a disc image?); pass the .cue sheet beside it",
         true},
        {"a small binary file",
         "pic.cue",
         {"game.cue"},
         "is not a CUE sheet but a binary file (a sheet is text); pass the .cue sheet beside it",
         true},
        {"a folder with one sheet",
         "images",
         {"images/game.cue"},
         "is a folder, not a CUE sheet; refused: pass the .cue inside it",
         true},
        {"a folder with two sheets",
         "images",
         {"images/a.cue", "images/B.CUE"},
         "is a folder, not a CUE sheet; refused: pass one of the .cue sheets inside it with --disc",
         false},
        {"a folder without a sheet",
         "images",
         {},
         "is a folder, not a CUE sheet; refused: it holds no .cue",
         false},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::string d = dir + "/c";
        run("rm -rf '" + d + "' && mkdir -p '" + d + "/images'");
        write_text(d + "/notes.cue", "Shopping list:\n  milk\n  a FILE cabinet\n");
        std::vector<uint8_t> pic(600, 0);
        memcpy(pic.data(), "\x89PNG", 4);
        write_bytes(d + "/pic.cue", pic);
        write_bytes(d + "/t.bin", {});
        ASSERT_EQ(truncate((d + "/t.bin").c_str(), 2 << 20), 0);
        for (const std::string &n : c.sheets) write_text(d + "/" + n, sheet);
        std::string given = d + "/" + c.given;
        disc_image img;
        testing::internal::CaptureStderr();
        EXPECT_EQ(disc_open(&img, given.c_str()), -1);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err.rfind("[disc] \"" + given + "\" " + c.said, 0), 0u) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one line: " << err;
        if (c.names_sheet) {
            std::string want = "--disc \"" + d + "/" + c.sheets[0] + "\"\n";
            EXPECT_EQ(err.size() >= want.size() ? err.substr(err.size() - want.size()) : err, want);
        }
    }
    run("rm -rf " + dir);
}

TEST(CueSheet, ReadsDataAndAudioSectorsThroughTheSheet) {
    ASSERT_TRUE(have_tool("sox")) << "sox is installed by scripts/setup.sh";
    std::string dir = tmp_dir("cue_read");
    std::vector<uint8_t> file_a(5000, 0x5A);
    std::vector<uint8_t> iso = iso_build({{"A.BIN;1", file_a}}, "SYSTEM TEXT", 40);
    write_bytes(dir + "/data.bin", wrap_2352(iso));
    std::vector<uint8_t> t2 = sox_tone(400, 440), t3 = sox_tone(500, 880);
    write_bytes(dir + "/t 02.bin", t2);
    write_bytes(dir + "/t03.bin", t3);
    write_text(dir + "/g.cue",
               "FILE data.bin BINARY\n TRACK 01 MODE1/2352\n  INDEX 01 00:00:00\n"
               "FILE \"t 02.bin\" BINARY\n TRACK 02 AUDIO\n  PREGAP 00:02:00\n  INDEX 01 00:00:00\n"
               "FILE t03.bin BINARY\n TRACK 03 AUDIO\n  INDEX 00 00:00:00\n  INDEX 01 00:02:00\n");
    disc_image img;
    ASSERT_EQ(disc_open(&img, (dir + "/g.cue").c_str()), 0);
    ASSERT_EQ(img.ntracks, 3);
    uint8_t sec[2048];
    ASSERT_EQ(disc_read_data(&img, &img.tracks[0], 16, 1, sec), 0);
    EXPECT_EQ(memcmp(sec + 1, "CD001", 5), 0);
    ASSERT_EQ(disc_read_data(&img, &img.tracks[0], 0, 1, sec), 0);
    EXPECT_EQ(memcmp(sec, "SYSTEM TEXT", 11), 0);
    EXPECT_EQ(disc_read_data(&img, &img.tracks[0], 40, 1, sec), -1);  // past the track
    EXPECT_EQ(disc_read_data(&img, &img.tracks[1], 0, 1, sec), -1);   // audio is no data

    // 40 data sectors, then a 150-sector PREGAP, then an in-file pregap of 150 sectors.
    EXPECT_EQ(img.tracks[1].fad_index0, 190u);
    EXPECT_EQ(img.tracks[1].fad_index1, 340u);
    EXPECT_EQ(img.tracks[2].fad_index0, 740u);
    EXPECT_EQ(img.tracks[2].fad_index1, 890u);
    EXPECT_EQ(img.end_fad, 1240u);
    std::vector<uint8_t> raw(2 * 2352);
    // PREGAP sectors are silence; INDEX 01 is the file's first sector.
    ASSERT_EQ(disc_read_audio(&img, &img.tracks[1], 190, 1, raw.data()), 0);
    EXPECT_EQ(std::vector<uint8_t>(raw.begin(), raw.begin() + 2352), std::vector<uint8_t>(2352, 0));
    ASSERT_EQ(disc_read_audio(&img, &img.tracks[1], 339, 2, raw.data()), 0);
    EXPECT_EQ(std::vector<uint8_t>(raw.begin(), raw.begin() + 2352), std::vector<uint8_t>(2352, 0));
    EXPECT_EQ(memcmp(raw.data() + 2352, t2.data(), 2352), 0);
    // An in-file pregap is read from the file.
    ASSERT_EQ(disc_read_audio(&img, &img.tracks[2], 740, 1, raw.data()), 0);
    EXPECT_EQ(memcmp(raw.data(), t3.data(), 2352), 0);
    ASSERT_EQ(disc_read_audio(&img, &img.tracks[2], 1239, 1, raw.data()), 0);
    EXPECT_EQ(memcmp(raw.data(), t3.data() + 499 * 2352, 2352), 0);
    EXPECT_EQ(disc_read_audio(&img, &img.tracks[2], 1240, 1, raw.data()), -1);
    EXPECT_EQ(disc_track_at(&img, 200)->number, 2);
    EXPECT_EQ(disc_track_at(&img, 740)->number, 3);
    EXPECT_EQ(disc_track_at(&img, 1240), nullptr);
    disc_close(&img);
    run("rm -rf '" + dir + "'");
}

}  // namespace
