// ISO 9660 directory record reader over a directory file served by a recorder of the vrn read.
#include <gtest/gtest.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t WORK = 0x06070000u, STREAM = 0x06080000u, HANDLE = 0x06080100u, REC = 0x06080200u;

// One ISO 9660 directory record; xa adds CD-ROM XA system use data (attribute high byte, file number).
std::vector<uint8_t> dir_record(const std::string &id, uint32_t lbn, uint32_t size, uint8_t flags, int xa_attr = -1,
                                uint8_t xa_file = 0) {
    std::vector<uint8_t> r(33, 0);
    auto both32 = [&](int off, uint32_t v) {
        for (int k = 0; k < 4; ++k) {
            r[off + k] = (uint8_t)(v >> (8 * k));
            r[off + 7 - k] = (uint8_t)(v >> (8 * k));
        }
    };
    both32(2, lbn);
    both32(10, size);
    r[25] = flags;
    r[26] = 3;
    r[27] = 4;
    r[28] = 1;
    r[31] = 1;
    r[32] = (uint8_t)id.size();
    for (char ch : id) r.push_back((uint8_t)ch);
    if (id.size() % 2 == 0) r.push_back(0);
    if (xa_attr >= 0) {
        std::vector<uint8_t> xa = {0, 0, 0, 0, (uint8_t)xa_attr, 0x55, 'X', 'A', xa_file, 0, 0, 0, 0, 0};
        r.insert(r.end(), xa.begin(), xa.end());
    }
    r[0] = (uint8_t)r.size();
    return r;
}

std::vector<uint8_t> g_dir;  // the directory file, whole sectors
int g_reads;

struct iso_fixture {
    guest_fixture f{&m_0krnl_module};
    explicit iso_fixture(uint32_t sectors) {
        g_reads = 0;
        f.put32(k0::VRN_LIB, WORK);
        f.put32(HANDLE + 32, sectors);
        f.put_bytes(k0::ISO_NAME_SELF, {'.', 0, 0, 0});
        f.put_bytes(k0::ISO_NAME_PARENT, {'.', '.', 0, 0});
        f.stub(k0::F_06012A64, [this](sh2_ctx &x) {
            EXPECT_EQ(x.r[4], HANDLE);
            EXPECT_EQ(x.r[5], 1u);
            EXPECT_EQ(x.r[7], 2048u);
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
    uint32_t parse() {
        f.fill(REC, REC + 26, 0xEE);
        f.c.r[4] = STREAM;
        f.c.r[5] = REC;
        f.c.r[15] = GT_STACK_TOP;
        f.c.pr = SH2_SENTINEL_PR;
        f.run(0x06019354);
        return f.c.r[0];
    }
    std::string name() {
        std::string s;
        for (uint32_t k = 0; k < 12 && f.get8(REC + 12 + k); ++k) s += (char)f.get8(REC + 12 + k);
        return s;
    }
};

void directory(std::vector<std::vector<uint8_t>> records, uint32_t sectors) {
    g_dir.assign(2048 * sectors, 0);
    size_t at = 0;
    for (auto &r : records) {
        if (r.empty()) {  // the next sector
            at = (at / 2048 + 1) * 2048;
            continue;
        }
        std::copy(r.begin(), r.end(), g_dir.begin() + at);
        at += r.size();
    }
}

TEST(IsoReader, Names) {
    struct {
        std::string id, name;
        bool nul;
    } cases[] = {{"FILE.BIN;1", "FILE.BIN", true},
                 {"ABCDEFGHIJ.DAT;1", "ABCDEFGH.DAT", false},
                 {"LONGNAME", "LONGNAME", true},
                 {"A.BCDE;1", "A.BCDE", true},
                 {std::string(1, '\0'), ".", true},
                 {std::string(1, '\1'), "..", true}};
    for (auto &t : cases) {
        SCOPED_TRACE(t.name);
        directory({dir_record(t.id, 20, 100, 0), dir_record("NEXT.X;1", 21, 5, 0)}, 1);
        iso_fixture x(1);
        EXPECT_EQ(x.parse(), 0u);
        EXPECT_EQ(x.name(), t.name);
        if (t.nul) {
            EXPECT_EQ(x.f.get8(REC + 12 + (uint32_t)t.name.size()), 0u);
        }
        EXPECT_EQ(x.parse(), 0u) << "the stream is at the next record (padding and system use consumed)";
        EXPECT_EQ(x.name(), "NEXT.X");
        EXPECT_EQ(x.f.get32(REC), 171u);
    }
}

TEST(IsoReader, FieldsAndAttributes) {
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
    EXPECT_EQ(x.f.get8(REC + 9), 0x88u) << "XA attribute high byte & 0xF8";
    EXPECT_EQ(x.f.get8(REC + 25), 7u);
    EXPECT_EQ(x.f.get8(REC + 24), 0xEEu) << "not written";
    EXPECT_EQ(x.parse(), 0u);
    EXPECT_EQ(x.name(), "PLAIN.DAT");
    EXPECT_EQ(x.f.get8(REC + 9), 0u);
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
    EXPECT_EQ(x.parse(), 0u);
    EXPECT_EQ(x.f.get8(REC + 8), 0u);
    EXPECT_EQ(g_reads, 2);
}

// A record that runs past the end of its sector is read across the boundary.
TEST(IsoReader, RecordAcrossASectorBoundary) {
    std::vector<uint8_t> filler = dir_record("F.F;1", 1, 1, 0);
    std::vector<std::vector<uint8_t>> recs;
    size_t at = 0;
    while (at + filler.size() < 2048 - 20) {
        recs.push_back(filler);
        at += filler.size();
    }
    std::vector<uint8_t> across = dir_record("ACROSS.BIN;1", 77, 4096, 0);
    g_dir.assign(4096, 0);
    at = 0;
    for (auto &r : recs) {
        std::copy(r.begin(), r.end(), g_dir.begin() + at);
        at += r.size();
    }
    std::copy(across.begin(), across.end(), g_dir.begin() + at);
    iso_fixture x(2);
    for (size_t k = 0; k < recs.size(); ++k) ASSERT_EQ(x.parse(), 0u);
    EXPECT_EQ(x.parse(), 0u);
    EXPECT_EQ(x.name(), "ACROSS.BIN");
    EXPECT_EQ(x.f.get32(REC), 77u + 150);
    EXPECT_EQ(x.f.get32(REC + 4), 4096u);
    EXPECT_EQ(g_reads, 2);
}

TEST(IsoReader, ShortReadFails) {
    g_dir.clear();
    iso_fixture x(1);
    EXPECT_EQ(x.parse(), 0xFFFFFFFFu);
}

TEST(IsoReader, NoDirectoryReadsZeros) {
    guest_fixture f(&m_0krnl_module);
    f.fill(0x06081000u, 0x06081008u, 0xEE);
    f.c.r[4] = STREAM;  // handle word 0
    f.c.r[5] = 0x06081000u;
    f.c.r[6] = 4;
    f.run(0x0601911A);
    EXPECT_EQ(f.c.r[0], 0u);
    EXPECT_EQ(f.get_bytes(0x06081000u, 5), (std::vector<uint8_t>{0, 0, 0, 0, 0xEE}));
    f.c.r[4] = STREAM;
    f.c.r[5] = REC;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x06019354);
    EXPECT_EQ(f.c.r[0], 0u);
    EXPECT_EQ(f.get8(REC + 8), 0u);
}

}  // namespace
