// ISO 9660 directory record reader over a directory file served by a recorder of the vrn read.
#include <gtest/gtest.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

// Fixed guest RAM addresses. STREAM keeps the reader's position between calls, HANDLE holds the
// sector count at +32, and REC receives one parsed record of up to 26 bytes.
constexpr uint32_t WORK = 0x06070000u, STREAM = 0x06080000u, HANDLE = 0x06080100u, REC = 0x06080200u;

// One ISO 9660 directory record; xa adds CD-ROM XA system use data (attribute high byte, file number).
std::vector<uint8_t> dir_record(const std::string &id, uint32_t lbn, uint32_t size, uint8_t flags,
                                int xa_attr = -1, uint8_t xa_file = 0) {
    // The vector starts as the 33 fixed bytes and then grows by the identifier, an optional pad
    // byte and an optional 14-byte XA block. An identifier must stay short enough for the total to
    // fit the single length byte.
    std::vector<uint8_t> r(33, 0);
    // Stores a 32-bit number in both byte orders, as ISO 9660 wants: little-endian at off to
    // off+3, big-endian at off+4 to off+7. Block 30 becomes 1E 00 00 00 00 00 00 1E.
    auto both32 = [&](int off, uint32_t v) {
        for (int k = 0; k < 4; ++k) {
            r[off + k] = (uint8_t)(v >> (8 * k));
            r[off + 7 - k] = (uint8_t)(v >> (8 * k));
        }
    };
    both32(2, lbn);
    both32(10, size);
    r[25] = flags;
    // The interleave unit size 3 and gap 4 differ from each other, so a reader that swaps them
    // fails the checks at REC + 10 and REC + 11.
    r[26] = 3;
    r[27] = 4;
    r[28] = 1;
    r[31] = 1;
    r[32] = (uint8_t)id.size();
    for (char ch : id) r.push_back((uint8_t)ch);
    // Records have even length. The fixed part is 33 bytes, so an even identifier length needs a
    // pad: "FILE.BIN;1" gives 33 + 10 + 1 = 44, while "F.F;1" gives 38 without one.
    if (id.size() % 2 == 0) r.push_back(0);
    if (xa_attr >= 0) {
        // The attribute word is big-endian, with xa_attr as its high byte and 0x55 as a low byte
        // that must not turn up in the parsed attributes. The file number sits at offset 8 of the
        // block.
        std::vector<uint8_t> xa = {0, 0, 0, 0, (uint8_t)xa_attr, 0x55, 'X', 'A', xa_file, 0, 0, 0, 0, 0};
        r.insert(r.end(), xa.begin(), xa.end());
    }
    // Written last because the length covers the pad byte and the XA block, and the reader uses it
    // to find the next record.
    r[0] = (uint8_t)r.size();
    return r;
}

std::vector<uint8_t> g_dir;  // the directory file, whole sectors
// Number of sector reads so far, which is also the index of the next sector to serve. Each
// iso_fixture resets it, so a directory is read from its start only once per fixture.
int g_reads;

struct iso_fixture {
    guest_fixture f{&m_0krnl_module};
    // Everything the open routine at 0x060190FC and later calls depend on is placed in guest RAM,
    // and the read is stubbed, before that routine runs. Opening reads no sector: the first read
    // happens on the first parse or load.
    explicit iso_fixture(uint32_t sectors) {
        g_reads = 0;
        f.put32(k0::VRN_LIB, WORK);
        f.put32(HANDLE + 32, sectors);
        f.put_bytes(k0::ISO_NAME_SELF, {'.', 0, 0, 0});
        f.put_bytes(k0::ISO_NAME_PARENT, {'.', '.', 0, 0});
        // Stands in for the sector read: handle in R4, a count of one sector in R5, destination in
        // R6, byte size in R7. It returns the bytes delivered in R0, 2048 or 0.
        f.stub(k0::F_06012A64, [this](sh2_ctx &x) {
            EXPECT_EQ(x.r[4], HANDLE);
            EXPECT_EQ(x.r[5], 1u);
            EXPECT_EQ(x.r[7], 2048u);
            // The position comes from the call count alone, so sectors are served strictly in
            // order and a failed read counts too.
            uint32_t at = 2048u * (uint32_t)g_reads++;
            if (at + 2048 > g_dir.size()) {
                x.r[0] = 0;
                return;
            }
            for (uint32_t k = 0; k < 2048; ++k) sh2_bus_wr8(x.r[6] + k, g_dir[at + k]);
            x.r[0] = 2048;
        });
        f.c.r[4] = STREAM;
        f.c.r[5] = HANDLE;
        f.run(0x060190FC);
        EXPECT_EQ(f.get32(STREAM + 4), WORK + 0x460);
        EXPECT_EQ(f.get32(STREAM + 8), 0xFFFFFFFFu);
        EXPECT_EQ(f.get32(STREAM + 16), sectors);
    }
    // Reads the next record from the stream and returns the routine's R0. REC is refilled with
    // 0xEE each time, so a field the routine leaves alone is visible, and the stack and return
    // address are reset because one fixture runs many calls.
    uint32_t parse() {
        f.fill(REC, REC + 26, 0xEE);
        f.c.r[4] = STREAM;
        f.c.r[5] = REC;
        f.c.r[15] = GT_STACK_TOP;
        f.c.pr = SH2_SENTINEL_PR;
        f.run(0x06019354);
        return f.c.r[0];
    }
    // Stops at a zero byte or after 12 characters, since a name that fills the whole field has no
    // terminator.
    std::string name() {
        std::string s;
        for (uint32_t k = 0; k < 12 && f.get8(REC + 12 + k); ++k) s += (char)f.get8(REC + 12 + k);
        return s;
    }
};

// Lays the records end to end in zeroed sectors, so the space after the last one reads as a zero
// length byte. The caller must pass enough sectors to hold them all.
void directory(std::vector<std::vector<uint8_t>> records, uint32_t sectors) {
    g_dir.assign(2048 * sectors, 0);
    size_t at = 0;
    for (auto &r : records) {
        if (r.empty()) {  // the next sector
            // Rounds up to the next sector start: a position of 40 becomes 2048. A position
            // already on a boundary skips a whole sector.
            at = (at / 2048 + 1) * 2048;
            continue;
        }
        std::copy(r.begin(), r.end(), g_dir.begin() + at);
        at += r.size();
    }
}

TEST(IsoReader, Names) {
    struct {
        // The version after the semicolon is dropped and the part before the dot is cut to 8
        // characters, while a four-letter extension survives. The identifiers with the single byte
        // 0 or 1 become "." and "..".
        std::string id, name;
        bool nul;
    } cases[] = {{"FILE.BIN;1", "FILE.BIN", true},  {"ABCDEFGHIJ.DAT;1", "ABCDEFGH.DAT", false},
                 {"LONGNAME", "LONGNAME", true},    {"A.BCDE;1", "A.BCDE", true},
                 {std::string(1, '\0'), ".", true}, {std::string(1, '\1'), "..", true}};
    for (auto &t : cases) {
        SCOPED_TRACE(t.name);
        directory({dir_record(t.id, 20, 100, 0), dir_record("NEXT.X;1", 21, 5, 0)}, 1);
        iso_fixture x(1);
        EXPECT_EQ(x.parse(), 0u);
        EXPECT_EQ(x.name(), t.name);
        // "ABCDEFGH.DAT" takes all 12 bytes of the name field, so there is no terminator to check
        // in that case.
        if (t.nul) {
            EXPECT_EQ(x.f.get8(REC + 12 + (uint32_t)t.name.size()), 0u);
        }
        EXPECT_EQ(x.parse(), 0u) << "the stream is at the next record (padding and system use consumed)";
        EXPECT_EQ(x.name(), "NEXT.X");
        // Block 21 plus the 150-frame offset gives 171.
        EXPECT_EQ(x.f.get32(REC), 171u);
    }
}

TEST(IsoReader, FieldsAndAttributes) {
    // The three records cover a directory, a file with XA data and a plain file. Parsing XAFILE
    // between two records without XA data shows that its attributes and file number do not carry
    // over.
    directory({dir_record("DIR", 0, 2048, 0x02), dir_record("XAFILE.STR;1", 30, 99999, 0x00, 0x8D, 7),
               dir_record("PLAIN.DAT;1", 31, 1, 0x00)},
              1);
    iso_fixture x(1);
    EXPECT_EQ(x.parse(), 0u);
    EXPECT_EQ(x.f.get32(REC), 150u) << "logical block 0 is FAD 150";
    EXPECT_EQ(x.f.get32(REC + 4), 2048u);
    EXPECT_EQ(x.f.get8(REC + 9), 0x80u) << "directory, no XA data";
    EXPECT_EQ(x.f.get8(REC + 10), 3u);
    EXPECT_EQ(x.f.get8(REC + 11), 4u);
    EXPECT_EQ(x.f.get8(REC + 25), 0u);
    EXPECT_EQ(x.parse(), 0u);
    EXPECT_EQ(x.f.get32(REC + 4), 99999u);
    // 0x8D & 0xF8 = 0x88, so the low three bits of the XA byte are lost.
    EXPECT_EQ(x.f.get8(REC + 9), 0x88u) << "XA attribute high byte & 0xF8";
    EXPECT_EQ(x.f.get8(REC + 25), 7u);
    EXPECT_EQ(x.f.get8(REC + 24), 0xEEu) << "not written";
    EXPECT_EQ(x.parse(), 0u);
    EXPECT_EQ(x.name(), "PLAIN.DAT");
    EXPECT_EQ(x.f.get8(REC + 9), 0u);
    // The end of the directory is not an error: the call still returns 0, and the caller must look
    // at REC + 8 for zero.
    EXPECT_EQ(x.parse(), 0u);
    EXPECT_EQ(x.f.get8(REC + 8), 0u) << "the zero length of the last sector ends the directory";
}

TEST(IsoReader, ZeroLengthMovesToTheNextSector) {
    directory({dir_record("ONE.A;1", 40, 1, 0), {}, dir_record("TWO.B;1", 41, 1, 0)}, 2);
    iso_fixture x(2);
    EXPECT_EQ(x.parse(), 0u);
    EXPECT_EQ(x.name(), "ONE.A");
    EXPECT_EQ(x.parse(), 0u);
    EXPECT_EQ(x.name(), "TWO.B");
    EXPECT_EQ(x.f.get32(STREAM + 12), 1u) << "the sector index";
    // The second sector also runs into a zero length, but no sector is left, so the result is the
    // end mark and the read count stays at 2.
    EXPECT_EQ(x.parse(), 0u);
    EXPECT_EQ(x.f.get8(REC + 8), 0u);
    EXPECT_EQ(g_reads, 2);
}

// A record that runs past the end of its sector is read across the boundary.
TEST(IsoReader, RecordAcrossASectorBoundary) {
    // Each filler record is 38 bytes. The loop stops after 53 of them, at offset 2014, which
    // leaves 34 bytes in the first sector.
    std::vector<uint8_t> filler = dir_record("F.F;1", 1, 1, 0);
    std::vector<std::vector<uint8_t>> recs;
    size_t at = 0;
    while (at + filler.size() < 2048 - 20) {
        recs.push_back(filler);
        at += filler.size();
    }
    // This record is 33 + 12 + 1 = 46 bytes. The fixed part and the letter "A" lie in the first
    // sector and the other 12 bytes in the second, so the name itself is split.
    std::vector<uint8_t> across = dir_record("ACROSS.BIN;1", 77, 4096, 0);
    g_dir.assign(4096, 0);
    at = 0;
    for (auto &r : recs) {
        std::copy(r.begin(), r.end(), g_dir.begin() + at);
        at += r.size();
    }
    std::copy(across.begin(), across.end(), g_dir.begin() + at);
    iso_fixture x(2);
    // Walks past the fillers first, because the stream can only move forward one record at a time.
    for (size_t k = 0; k < recs.size(); ++k) ASSERT_EQ(x.parse(), 0u);
    EXPECT_EQ(x.parse(), 0u);
    EXPECT_EQ(x.name(), "ACROSS.BIN");
    EXPECT_EQ(x.f.get32(REC), 77u + 150);
    EXPECT_EQ(x.f.get32(REC + 4), 4096u);
    EXPECT_EQ(g_reads, 2);
}

TEST(IsoReader, ShortReadFails) {
    // With no data behind the handle the stub returns 0 bytes although one sector is announced.
    // The reader must answer -1, unlike the 0 it gives at the end of a directory.
    g_dir.clear();
    iso_fixture x(1);
    EXPECT_EQ(x.parse(), 0xFFFFFFFFu);
}

TEST(IsoReader, NoDirectoryReadsZeros) {
    // No open call is made here, so the stream has no handle. The byte reader at 0x0601911A then
    // delivers zeros, exactly the 4 asked for, as the fifth byte keeps its 0xEE.
    guest_fixture f(&m_0krnl_module);
    f.fill(0x06081000u, 0x06081008u, 0xEE);
    f.c.r[4] = STREAM;  // handle word 0
    f.c.r[5] = 0x06081000u;
    f.c.r[6] = 4;
    f.run(0x0601911A);
    EXPECT_EQ(f.c.r[0], 0u);
    EXPECT_EQ(f.get_bytes(0x06081000u, 5), (std::vector<uint8_t>{0, 0, 0, 0, 0xEE}));
    // The record reader gets its length byte the same way, so a stream without a handle looks like
    // an empty directory.
    f.c.r[4] = STREAM;
    f.c.r[5] = REC;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x06019354);
    EXPECT_EQ(f.c.r[0], 0u);
    EXPECT_EQ(f.get8(REC + 8), 0u);
}

// ---- Directory tables ------------------------------------------------------------------------

constexpr uint32_t TABLE = 0x06090000u, INFO = 0x06080300u, CHAIN = 0x06088000u;

// Writes one memory file record: link at +0, name at +4, size at +20. The link is the byte
// distance to the next record, and the name may have at most 12 characters.
void memfile(guest_fixture &f, uint32_t at, const std::string &name, uint32_t size, uint32_t link) {
    f.put32(at, link);
    std::vector<uint8_t> n(12, 0);
    for (size_t k = 0; k < name.size(); ++k) n[k] = (uint8_t)name[k];
    f.put_bytes(at + 4, n);
    f.put32(at + 20, size);
}

// Runs the table loader and returns its entry count. Kind 0 makes 12-byte entries without names,
// kind 1 makes 24-byte entries with the name at +12. Call it once per fixture, since the stub does
// not go back to sector 0.
uint32_t load(iso_fixture &x, uint32_t kind, uint32_t capacity) {
    x.f.put32(INFO, kind);
    x.f.put32(INFO + 4, capacity);
    x.f.put32(INFO + 8, TABLE);
    x.f.fill(TABLE, TABLE + 24 * 8, 0xEE);
    x.f.c.r[4] = HANDLE;
    x.f.c.r[5] = INFO;
    x.f.c.r[15] = GT_STACK_TOP;
    x.f.c.pr = SH2_SENTINEL_PR;
    x.f.run(0x06018C00);
    return x.f.c.r[0];
}
std::string table_name(guest_fixture &f, uint32_t i) {
    std::string s;
    for (uint32_t k = 0; k < 12 && f.get8(TABLE + 24 * i + 12 + k); ++k)
        s += (char)f.get8(TABLE + 24 * i + 12 + k);
    return s;
}

// Byte +11 of an entry holds the attributes: 0x80 marks a directory, and bit 0 is added on the
// last entry, giving 0x81.
TEST(DirTable, OwnAndParentRecords) {
    directory({dir_record(std::string(1, '\0'), 20, 2048, 2), dir_record(std::string(1, '\1'), 18, 2048, 2)},
              1);
    iso_fixture x(1);
    EXPECT_EQ(load(x, 1, 10), 2u);
    EXPECT_EQ(table_name(x.f, 0), ".");
    EXPECT_EQ(table_name(x.f, 1), "..");
    EXPECT_EQ(x.f.get8(TABLE + 11), 0x80u);
    EXPECT_EQ(x.f.get8(TABLE + 24 + 11), 0x81u) << "the last entry marked";
}

TEST(DirTable, IdTableInDiscOrder) {
    directory({dir_record("A.BIN;1", 30, 10, 0), dir_record("B.BIN;1", 31, 20, 0),
               dir_record("C.BIN;1", 32, 30, 0)},
              1);
    iso_fixture x(1);
    EXPECT_EQ(load(x, 0, 10), 3u);
    for (uint32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        // Blocks 30 to 32 become 180 to 182 after adding 150.
        EXPECT_EQ(x.f.get32(TABLE + 12 * i), 180 + i);
        EXPECT_EQ(x.f.get32(TABLE + 12 * i + 4), 10 * (i + 1));
        EXPECT_EQ(x.f.get8(TABLE + 12 * i + 11), i == 2 ? 1u : 0u);
    }
}

// A full table ends the load early. The last-entry mark goes on the entry that was stored, and
// nothing is written beyond it.
TEST(DirTable, CapacityOne) {
    directory({dir_record("A.BIN;1", 30, 10, 0), dir_record("B.BIN;1", 31, 20, 0)}, 1);
    iso_fixture x(1);
    EXPECT_EQ(load(x, 0, 1), 1u);
    EXPECT_EQ(x.f.get8(TABLE + 11), 1u);
    EXPECT_EQ(x.f.get32(TABLE + 12), 0xEEEEEEEEu);
}

TEST(DirTable, MemoryFilesReplaceAndAppend) {
    for (uint32_t kind : {0u, 1u}) {
        SCOPED_TRACE(kind ? "name table" : "id table");
        directory({dir_record("A.BIN;1", 30, 10, 0), dir_record("B.BIN;1", 31, 20, 0)}, 1);
        iso_fixture x(1);
        x.f.put32(k0::MEMFILE_HEAD, CHAIN);
        // The chain's count is its number of links: the record with link 0 ends it and is not listed.
        memfile(x.f, CHAIN, "B.BIN", 555, 0x40);
        // The link is again 0x40, counted from this record, and leads to CHAIN + 0x80.
        memfile(x.f, CHAIN + 0x40, "NEW.DAT", 666, 0x40);
        memfile(x.f, CHAIN + 0x80, "END", 0, 0);
        // Two disc files plus NEW.DAT make 3: B.BIN reuses its disc entry and END is not listed.
        EXPECT_EQ(load(x, kind, 10), 3u);
        uint32_t es = kind ? 24 : 12;
        EXPECT_EQ(x.f.get32(TABLE), 180u);
        // 0x04 marks a memory file, whose first word is its index in the chain instead of a disc
        // address. The last entry adds bit 0, giving 0x05.
        EXPECT_EQ(x.f.get8(TABLE + es + 11), 0x04u) << "B.BIN became memory file 0, in place";
        EXPECT_EQ(x.f.get32(TABLE + es), 0u);
        EXPECT_EQ(x.f.get32(TABLE + es + 4), 555u);
        EXPECT_EQ(x.f.get8(TABLE + 2 * es + 11), 0x05u) << "NEW.DAT appended, last";
        EXPECT_EQ(x.f.get32(TABLE + 2 * es), 1u);
        if (kind) {
            EXPECT_EQ(table_name(x.f, 1), "B.BIN");
            EXPECT_EQ(table_name(x.f, 2), "NEW.DAT");
        }
        EXPECT_EQ(x.f.get16(CHAIN + 30), 0u) << "the listed marks cleared";
        EXPECT_EQ(x.f.get16(CHAIN + 0x40 + 30), 0u);
    }
}

TEST(DirTable, NameLookup) {
    guest_fixture f(&m_0krnl_module);
    const char *names[3] = {"A.BIN", "B.BIN", "C.BIN"};
    for (uint32_t i = 0; i < 3; ++i) {
        std::vector<uint8_t> n(12, 0);
        for (size_t k = 0; names[i][k]; ++k) n[k] = (uint8_t)names[i][k];
        f.put_bytes(TABLE + 24 * i + 12, n);
        // The mark sits on B.BIN although C.BIN follows, which separates a search that honours the
        // mark from one that goes by the count.
        f.put8(TABLE + 24 * i + 11, i == 1 ? 1 : 0);  // B.BIN marked last
    }
    f.put_bytes(0x06080400u, {'B', '.', 'B', 'I', 'N', 0});
    f.put_bytes(0x06080410u, {'C', '.', 'B', 'I', 'N', 0});
    struct {
        uint32_t name, count;
        int32_t want;
    } cases[] = {{0x06080400u, 3, 1}, {0x06080410u, 3, -1}, {0x06080400u, 0, -1}};
    // This search returns an entry index or -1. C.BIN is not found even with a count of 3, because
    // the search stops at the marked entry.
    for (auto t : cases) {
        SCOPED_TRACE(gt_hex(t.name) + " count " + std::to_string(t.count));
        f.c.r[4] = TABLE;
        f.c.r[5] = t.name;
        f.c.r[6] = t.count;
        f.c.pr = SH2_SENTINEL_PR;
        f.run(0x06018C22);
        EXPECT_EQ((int32_t)f.c.r[0], t.want);
    }
    // The plain search takes the count in R5 and the name in R6, the reverse of the one above, and
    // returns the entry's address: index 2 times 24 is 48.
    f.c.r[4] = TABLE;
    f.c.r[5] = 3;
    f.c.r[6] = 0x06080410u;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x06019772);
    EXPECT_EQ(f.c.r[0], TABLE + 48) << "the plain search goes past the last mark";
}

}  // namespace
