// version.json, the pack header test and the pending pack moved into place at start.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/in_time.h"
#include "common/temp_dir.h"
#include "hd/bvpack.h"
#include "hd/pack_writer.h"
#include "platform/fs/bv_fs.h"
#include "update/bv_pending_pack.h"
#include "update/bv_version.h"

namespace {

// Checks the small record of installed versions and the step that swaps in a downloaded pack at
// start. The writer's output is compared byte for byte, and a write that fails must leave the old
// record as it was. The reader is fed damaged and odd texts. The pack tests build real packs with
// tw_build, spoil them in one place, and look at the folder afterwards: which pack is in place,
// whether the pending one is gone, and what version.json says. Each case works in its own
// temp_dir, so no files carry over.
TEST(VersionJson, ExactBytes) {
    temp_dir d{"bvversion_test"};
    ASSERT_EQ(bv_version_json_write(d.path.c_str(), "0.1.0", 3), 1);
    std::string want = "{\"game\":\"0.1.0\",\"pack\":3}\n";
    EXPECT_EQ(want.size(), 26u);
    EXPECT_EQ(file_text(d.at("version.json")), want);
    // Two more rules at once: a folder may end in a slash, and a pack version of -1 is written as
    // null.
    ASSERT_EQ(bv_version_json_write((d.path + "/").c_str(), "1.20.3", -1), 1);
    EXPECT_EQ(file_text(d.at("version.json")), "{\"game\":\"1.20.3\",\"pack\":null}\n");
    // A successful write must not leave its temporary file behind.
    EXPECT_EQ(bv_fs_exists(d.at("version.json.new").c_str()), 0);

    // A text that is no version cannot break the line out of its string.
    ASSERT_EQ(bv_version_json_write(d.path.c_str(), "1\"}\n{\"x", 2), 1);
    EXPECT_EQ(file_text(d.at("version.json")), "{\"game\":\"1\\\"}\\u000a{\\\"x\",\"pack\":2}\n");
}

TEST(VersionJson, FailedWriteKeepsTheOldRecord) {
    temp_dir d{"bvversion_test"};
    ASSERT_EQ(bv_version_json_write(d.path.c_str(), "0.2.0", 5), 1);
    const std::string old = file_text(d.at("version.json"));
    // Too long to fit the line whole: refused rather than cut.
    EXPECT_EQ(bv_version_json_write(d.path.c_str(), std::string(120, '9').c_str(), 1), 0);
    EXPECT_EQ(file_text(d.at("version.json")), old);
    // The disk is full: the temporary file cannot be filled.
    bv_fs_write_fn = [](int, const void *, size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    EXPECT_EQ(bv_version_json_write(d.path.c_str(), "0.3.0", 6), 0);
    bv_fs_write_fn = write;
    EXPECT_EQ(file_text(d.at("version.json")), old);
    // A missing folder is an error; the writer is not expected to create it.
    EXPECT_EQ(bv_version_json_write(d.at("missing").c_str(), "0.3.0", 6), 0);
}

// The result hangs on the game alone: it is 1 only if game is a string. The pack is read on its
// own, so {"pack":5} gives 0 and still sets 5. A pack that is null, negative, quoted, absent or
// too large for an int (99999999999) reads as -1. An empty file clears both outputs, while a
// missing one leaves them alone.
TEST(VersionJson, TolerantReading) {
    const struct {
        const char *text;  // null: no file
        int result;
        const char *game;
        int pack;
    } cases[] = {
        {"{\"game\":\"0.1.0\",\"pack\":3}\n", 1, "0.1.0", 3},
        {"{\"game\":\"1.2.3\",\"pack\":null}\n", 1, "1.2.3", -1},
        {"{\"game\":\"1.2.3\",\"pack\":-4}", 1, "1.2.3", -1},
        {"{\"game\":\"1.2.3\"}", 1, "1.2.3", -1},
        {"{\"game\":\"1.2.3\",\"pack\": \t 12}", 1, "1.2.3", 12},
        {"{ \"pack\" : \"9\", \"game\" : \"2.0.0\" }", 1, "2.0.0", -1},
        {"{\n  \"game\": \"2.1.0\",\n  \"pack\": 7\n}\n", 1, "2.1.0", 7},
        {"{\"pack\":5}", 0, "", 5},
        {"{\"game\":1,\"pack\":5}", 0, "", 5},
        {"{\"game\":\"1.0.0\",\"pack\":99999999999}", 1, "1.0.0", -1},
        {"", 0, "", -1},
        {nullptr, 0, "untouched", 77},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(no file)");
        temp_dir d{"bvversion_test"};
        if (c.text) {
            ASSERT_TRUE(tw_write_file(d.at("version.json"), c.text));
        }
        // Start values that no text in the table yields, so an output the reader did not write can
        // be told from one it set.
        char game[32] = "untouched";
        int pack = 77;
        EXPECT_EQ(bv_version_json_read(d.path.c_str(), game, sizeof game, &pack), c.result);
        EXPECT_STREQ(game, c.game);
        EXPECT_EQ(pack, c.pack);
    }
}

// The header test needs the right first four bytes and all 96 bytes of header, and nothing after
// them. It is therefore weaker than a mount: the first 96 bytes of a pack pass here but are
// refused as a pending pack further down.
TEST(PackHeader, MagicAndWholeHeader) {
    temp_dir d{"bvversion_test"};
    tw_pack good = tw_build({{"a", "b", true}}, 42);
    std::string bytes = tw_bytes(good);
    const struct {
        const char *label;
        std::string content;
        int result;
        int version;
    } cases[] = {
        {"a pack", bytes, 1, 42},
        {"exactly the header", bytes.substr(0, 96), 1, 42},
        {"one byte short", bytes.substr(0, 95), 0, -5},
        {"other magic", "BVPX" + bytes.substr(4), 0, -5},
        {"empty", "", 0, -5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        std::string p = d.at(c.label);
        ASSERT_TRUE(tw_write_file(p, c.content));
        // -5 is no version used here; finding it afterwards shows that a refused file left the
        // output alone.
        int version = -5;
        EXPECT_EQ(bv_bvp_header(p.c_str(), &version), c.result);
        EXPECT_EQ(version, c.version);
        // The version pointer may be null when only the yes or no is wanted.
        EXPECT_EQ(bv_bvp_header(p.c_str(), nullptr), c.result);
    }
    EXPECT_EQ(bv_bvp_header(d.at("missing").c_str(), nullptr), 0);
}

// A pending pack replaces the one in place only if it mounts whole and is not older than a sound
// pack there. The old pack is version 3, the good pending one 9 and the older one 2. Version 2 is
// refused against the sound 3, yet wins once that 3 is damaged, although its header still says 3.
TEST(PendingPack, MovedIntoPlaceOnlyWhenItIsAPack) {
    const std::string old_pack = tw_bytes(tw_build({{"old", std::string(4000, 'o'), false}}, 3));
    const std::string new_pack = tw_bytes(tw_build({{"new", "new", true}}, 9));
    const std::string old_record = "{\"game\":\"1.4.0\",\"pack\":3}\n";
    const struct {
        const char *label;
        const char *pending;  // null: none
        bool record;          // version.json present before
        int result;
        bool moved;
        const char *record_after;
        const char *in_place = nullptr;  // the pack in place: null a sound one, else how it is damaged
    } cases[] = {
        {"good", "new", true, 1, true, "{\"game\":\"1.4.0\",\"pack\":9}\n"},
        {"good, no version.json", "new", false, 1, true, "{\"game\":\"0.1.0\",\"pack\":9}\n"},
        {"bad magic", "bad", true, 0, false, old_record.c_str()},
        {"short", "short", true, 0, false, old_record.c_str()},
        {"none", nullptr, true, 0, false, old_record.c_str()},
        // A right header is not enough: the pack must mount whole before it replaces the old one.
        {"only the 96-byte header", "header", true, 0, false, old_record.c_str()},
        {"index past the end of the file", "index_past_end", true, 0, false, old_record.c_str()},
        {"entry data past the index", "entry_past_index", true, 0, false, old_record.c_str()},
        {"name past the name table", "name_past_table", true, 0, false, old_record.c_str()},
        {"more entries than the index holds", "too_many_entries", true, 0, false, old_record.c_str()},
        // A pending pack older than the one in place (a newer one installed since it was fetched).
        {"older than the pack in place", "older", true, 0, false, old_record.c_str()},
        // A pack in place that would not open is no pack: even an older pending one replaces it.
        {"older than a pack in place cut to half", "older", true, 1, true,
         "{\"game\":\"1.4.0\",\"pack\":2}\n", "cut"},
        {"older than a pack in place with its index overwritten", "older", true, 1, true,
         "{\"game\":\"1.4.0\",\"pack\":2}\n", "index"},
    };
    // The pack in place, damaged as a disk or a cut copy would: its header (and content version) whole.
    auto in_place = [&](const char *kind) {
        if (!kind) return old_pack;
        std::string b = old_pack;
        if (std::string(kind) == "cut") return b.substr(0, b.size() / 2);
        uint64_t at = 0;
        // Puts together the 8-byte little-endian index offset at byte 48, highest byte first. The
        // cast matters: a plain char of 0x80 or more could be negative and would spread its sign
        // over the upper bits.
        for (int i = 7; i >= 0; --i) at = at << 8 | static_cast<uint8_t>(b[48 + i]);
        // From the index to the end everything becomes 0xff. The header lies before it and keeps
        // its version.
        for (size_t i = at; i < b.size(); ++i) b[i] = '\xff';
        return b;
    };
    // One field is changed before tw_bytes writes the pack out, so the magic stays right and only
    // the check for that field can refuse it. The second entry gives the size and name cases
    // something past the first to point wrong.
    auto damaged = [](const std::string &kind) {
        tw_pack p = tw_build({{"new", "new", true}, {"two", "second file", false}}, 9);
        if (kind == "header") {
            tw_pack h = p;
            return tw_bytes(h).substr(0, 96);
        }
        if (kind == "index_past_end") p.index_offset += 1000;
        if (kind == "entry_past_index") p.entries[1].stored_size += 50;
        if (kind == "name_past_table") p.entries[1].name_offset = 200;
        if (kind == "too_many_entries") p.file_count = 1000;
        return tw_bytes(p);
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        temp_dir d{"bvversion_test"};
        ASSERT_EQ(bv_fs_mkdirs(d.at("packs").c_str()), 1);
        // Kept for the comparison below: a refused pending pack must leave these exact bytes,
        // damaged or not.
        const std::string before = in_place(c.in_place);
        ASSERT_TRUE(tw_write_file(d.at("packs/hd.bvp"), before));
        if (c.record) {
            ASSERT_TRUE(tw_write_file(d.at("version.json"), old_record));
        }
        std::string pending = d.at("packs/hd_nuevo.bvp");
        std::string bytes;
        if (c.pending) {
            std::string kind = c.pending;
            // "bad" swaps only the four magic bytes, "short" stops at 60 of the header's 96, and
            // "older" is a sound pack of version 2. Names not listed go to damaged().
            bytes = kind == "new"     ? new_pack
                    : kind == "bad"   ? "XVPK" + new_pack.substr(4)
                    : kind == "short" ? new_pack.substr(0, 60)
                    : kind == "older" ? tw_bytes(tw_build({{"new", "new", true}}, 2))
                                      : damaged(kind);
            ASSERT_TRUE(tw_write_file(pending, bytes));
        }
        EXPECT_EQ(bv_apply_pending_pack(d.path.c_str()), c.result);
        // Moved or refused, the pending file is gone afterwards, so a bad pack is not tried again
        // at each start.
        EXPECT_EQ(bv_fs_exists(pending.c_str()), 0);
        EXPECT_EQ(file_text(d.at("packs/hd.bvp")), c.moved ? bytes : before);
        // Only the pack number changes and the game's version is kept: 1.4.0 with 3 becomes 1.4.0
        // with 9. Without a record, a move writes one with game 0.1.0.
        EXPECT_EQ(file_text(d.at("version.json")), c.record || c.moved ? c.record_after : "<none>");
    }
}

// The opposite of a refusal: the pack is sound and only the move fails, so the pending file must
// stay for another try. No version.json may appear either, as it would name a pack that is not in
// place.
TEST(PendingPack, FailedMoveKeepsThePendingFile) {
    temp_dir d{"bvversion_test"};
    const std::string new_pack = tw_bytes(tw_build({{"new", "new", true}}, 9));
    // Something that a file cannot replace stands where the pack goes.
    ASSERT_EQ(bv_fs_mkdirs(d.at("packs/hd.bvp/inside").c_str()), 1);
    ASSERT_TRUE(tw_write_file(d.at("packs/hd_nuevo.bvp"), new_pack));
    EXPECT_EQ(bv_apply_pending_pack(d.path.c_str()), 0);
    EXPECT_EQ(file_text(d.at("packs/hd_nuevo.bvp")), new_pack);
    EXPECT_EQ(bv_fs_exists(d.at("version.json").c_str()), 0);
}

// Removing a refused pending pack must remove the link itself. The file it points to, outside
// packs, keeps its content.
TEST(PendingPack, ABrokenPendingLinkGoesWithoutItsTarget) {
    temp_dir d{"bvversion_test"};
    ASSERT_EQ(bv_fs_mkdirs(d.at("packs").c_str()), 1);
    ASSERT_TRUE(tw_write_file(d.at("canary"), "not a pack"));
    ASSERT_EQ(symlink(d.at("canary").c_str(), d.at("packs/hd_nuevo.bvp").c_str()), 0);
    EXPECT_EQ(bv_apply_pending_pack(d.path.c_str()), 0);
    EXPECT_EQ(bv_fs_exists(d.at("packs/hd_nuevo.bvp").c_str()), 0);
    EXPECT_EQ(file_text(d.at("canary")), "not a pack");
}

// A FIFO (no writer) or a link to /dev/zero in place of the pending pack, the pack, or version.json:
// refused at once, each in a child stopped after five seconds. The pending one goes; the others stay.
TEST(PendingPack, AFifoOrADeviceInPlaceOfAFileIsRefusedAtOnce) {
    struct row {
        const char *name;
        // Returns 0 when the file was refused, as it becomes the child's exit code. The lambdas
        // capture nothing, which lets them be plain function pointers; folder and path come in as
        // arguments.
        int (*op)(const char *folder, const char *file);
        const char *file;
        bool stays;
    };
    const row rows[] = {
        {"the pending pack",
         [](const char *f, const char *) { return bv_apply_pending_pack(f) == 0 ? 0 : 1; },
         "packs/hd_nuevo.bvp", false},
        {"the pack's header",
         [](const char *, const char *p) { return bv_bvp_header(p, nullptr) == 0 ? 0 : 1; }, "packs/hd.bvp",
         true},
        {"the pack's mount", [](const char *, const char *p) { return bvpack_mount(p) == -1 ? 0 : 1; },
         "packs/hd.bvp", true},
        {"version.json",
         [](const char *f, const char *) {
             char game[16] = "";
             return bv_version_json_read(f, game, sizeof game, nullptr) == 0 ? 0 : 1;
         },
         "version.json", true},
    };
    for (const row &r : rows)
        for (bool fifo : {true, false}) {
            SCOPED_TRACE(std::string(r.name) + (fifo ? " as a FIFO" : " as a link to /dev/zero"));
            temp_dir d{"bvversion_test"};
            ASSERT_EQ(bv_fs_mkdirs(d.at("packs").c_str()), 1);
            std::string p = d.at(r.file);
            // Opening a FIFO for reading normally waits for a writer, and /dev/zero never ends, so
            // code that opens or reads without checking the file type would hang here.
            ASSERT_EQ(fifo ? mkfifo(p.c_str(), 0644) : symlink("/dev/zero", p.c_str()), 0);
            // The call runs in a child, so a hang costs five seconds and not the whole run, and a
            // mount that did succeed would not stay behind in this process.
            EXPECT_EQ(exit_code_in_time(5, [&] { return r.op(d.path.c_str(), p.c_str()); }), 0)
                << "-1: it waited on the FIFO or read the device";
            // Only the pending pack is cleared away. Asking about the pack in place or reading the
            // record must not delete what is there.
            EXPECT_EQ(bv_fs_exists(p.c_str()), r.stays ? 1 : 0);
        }
}

}  // namespace
