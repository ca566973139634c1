// CD-DA started or resumed muted, against recorders that act as the machine model's CD hooks do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t TRACK_START = 0x4000;  // the frame address of index 1 of every track here

// The state the recorders share. Each busy count is the number of refusals before a request is
// accepted, and polls_until_paused the number of status reads that still show 0. The counters run
// on below zero, so once used up they stay used up for the rest of the test.
struct cd {
    std::vector<std::string> log;
    uint32_t fad = 150, state = 2, track = 0;
    int busy_pan = 0, busy_seek = 0, busy_play = 0, polls_until_paused = 0;
};

// Turns a position record into text: kind 1 holds a frame address in the low 24 bits of its second
// word, kind 2 a track byte and an index byte. Other kinds are logged by number alone.
std::string pos(guest_fixture &f, uint32_t rec) {
    uint32_t kind = f.get32(rec);
    if (kind == 1) return "fad " + std::to_string(f.get32(rec + 4) & 0xFFFFFF);
    if (kind == 2) return "track " + std::to_string(f.get8(rec + 4)) + "." + std::to_string(f.get8(rec + 5));
    return "kind " + std::to_string(kind);
}

// The recorders act on d and f by reference, so both must outlive the run. A seek that is accepted
// moves fad and sets the state to 1; kind 3 leaves fad where it was. The level recorder also logs
// the two cap bytes, which shows whether they were written before the call.
void cd_stubs(guest_fixture &f, cd &d) {
    f.stub(k0::F_060151AC, [&d](sh2_ctx &x) {
        d.log.push_back("pan " + std::to_string((int32_t)x.r[4]) + " " + std::to_string((int32_t)x.r[5]));
        x.r[0] = d.busy_pan-- > 0 ? 1 : 0;
    });
    f.stub(k0::F_060086D4, [&d, &f](sh2_ctx &x) {
        d.log.push_back("level " + std::to_string(x.r[4]) + " " + std::to_string(x.r[5]) + " caps " +
                        std::to_string(f.get8(k0::CDDA_CAP_L)) + " " +
                        std::to_string(f.get8(k0::CDDA_CAP_R)));
    });
    f.stub(k0::F_06013F06, [&d, &f](sh2_ctx &x) {
        d.log.push_back("seek " + pos(f, x.r[4]));
        if (d.busy_seek-- > 0) {
            x.r[0] = 1;
            return;
        }
        uint32_t kind = f.get32(x.r[4]);
        if (kind == 1) d.fad = f.get32(x.r[4] + 4) & 0xFFFFFF;
        if (kind == 2) d.fad = TRACK_START;
        d.state = 1;
        x.r[0] = 0;
    });
    f.stub(k0::F_06013ADA, [&d, &f](sh2_ctx &x) {
        // The status record's place in the caller's frame: +20 for the muted starts.
        uint32_t at = x.r[4] - x.r[15];
        d.log.push_back(at == 20 ? std::string("status") : "status +" + std::to_string(at));
        // With polls_until_paused at 2 the reads see 2, 1 and 0, so the third is the first to show
        // the drive paused.
        bool paused = d.polls_until_paused-- <= 0;
        f.put8(x.r[4], paused ? d.state : 0);
        f.put32(x.r[4] + 8, d.fad);
        x.r[0] = 0;
    });
    f.stub(k0::F_06013E48, [&d, &f](sh2_ctx &x) {
        d.log.push_back("play " + pos(f, x.r[4]) + " to " + pos(f, x.r[4] + 8) + " mode " +
                        gt_hex(f.get8(x.r[4] + 16)));
        x.r[0] = d.busy_play-- > 0 ? 1 : 0;
    });
}

// The offset is added to the position that the status read gives after the seek to index 1: 0x4000
// + 0x514. Only the low byte of R4 names the track, so 0x106 is track 6, and the mode goes out
// with 0x80 added, 0x0F becoming 0x8F. The caps start at 7 so that the 6 in the log must come from
// the routine.
TEST(CdMuted, StartAtAnOffsetIntoTheTrack) {
    guest_fixture f(&m_0krnl_module);
    cd d;
    cd_stubs(f, d);
    f.put8(k0::CDDA_CAP_L, 7);
    f.put8(k0::CDDA_CAP_R, 7);
    f.c.r[4] = 0x106;  // track 6
    f.c.r[5] = 0x0F;
    f.c.r[6] = 0x514;
    f.run(0x060087F4);
    std::vector<std::string> want = {
        "pan -15 15",
        "level 0 0 caps 6 6",
        "seek track 6.1",
        "status",
        "seek fad " + std::to_string(TRACK_START + 0x514),
        "status",
        "play track 6.1 to track 6.99 mode 0000008F",
    };
    EXPECT_EQ(d.log, want);
    EXPECT_EQ(d.fad, TRACK_START + 0x514u) << "the position the play starts from";
    f.expect_ram_only({{k0::CDDA_CAP_L, k0::CDDA_CAP_R + 1}});
}

// Each refused request is sent again unchanged: one refusal gives two log lines, two give three.
// The second seek is made even for offset 0, and finds the pause at its first poll because the
// counter is already spent.
TEST(CdMuted, RequestsRepeatedUntilAcceptedAndWaitsPolled) {
    guest_fixture f(&m_0krnl_module);
    cd d;
    d.busy_pan = 1;
    d.busy_seek = 1;
    d.busy_play = 2;
    d.polls_until_paused = 2;
    cd_stubs(f, d);
    f.c.r[4] = 2;
    f.c.r[5] = 1;
    f.c.r[6] = 0;
    f.run(0x060087F4);
    std::vector<std::string> want = {
        "pan -15 15",
        "pan -15 15",
        "level 0 0 caps 6 6",
        "seek track 2.1",
        "seek track 2.1",
        "status",
        "status",
        "status",
        "seek fad 16384",
        "status",
        "play track 2.1 to track 2.99 mode 00000081",
        "play track 2.1 to track 2.99 mode 00000081",
        "play track 2.1 to track 2.99 mode 00000081",
    };
    EXPECT_EQ(d.log, want);
}

// The play names kind 3 at both ends, so it carries no position of its own and goes on from where
// the seek left the drive. One late poll gives two status reads.
TEST(CdMuted, ResumeAtADiscPosition) {
    guest_fixture f(&m_0krnl_module);
    cd d;
    d.polls_until_paused = 1;
    cd_stubs(f, d);
    f.c.r[4] = 0x12345;
    f.c.r[5] = 0x103;
    f.run(0x0600891C);
    std::vector<std::string> want = {
        "pan -15 15",
        "level 0 0 caps 6 6",
        "seek fad " + std::to_string(0x12345),
        "status",
        "status",
        "play kind 3 to kind 3 mode 00000083",
    };
    EXPECT_EQ(d.log, want);
    f.expect_ram_only({{k0::CDDA_CAP_L, k0::CDDA_CAP_R + 1}});
}

// Levels are taken from the low byte and compared unsigned: 0x105 counts as 5, while 0x1FF counts
// as 255 and is cut to the cap of 7. The pair is sent twice because the first attempt is answered
// busy.
TEST(CdBodies, LevelCappedAndRepeated) {
    struct row {
        uint32_t r4, r5, cap_l, cap_r, want_l, want_r;
    } rows[] = {{7, 7, 6, 6, 6, 6}, {3, 0x105, 6, 7, 3, 5}, {0, 0, 6, 6, 0, 0}, {0x1FF, 8, 7, 4, 7, 4}};
    for (const row &t : rows) {
        SCOPED_TRACE(std::to_string(t.r4) + "/" + std::to_string(t.r5));
        guest_fixture f(&m_0krnl_module);
        f.put8(k0::CDDA_CAP_L, t.cap_l);
        f.put8(k0::CDDA_CAP_R, t.cap_r);
        std::vector<std::pair<uint32_t, uint32_t>> sent;
        f.stub(k0::F_06015114, [&sent](sh2_ctx &x) {
            sent.push_back({x.r[4], x.r[5]});
            x.r[0] = sent.size() < 2 ? 1 : 0;  // busy once
        });
        f.c.r[4] = t.r4;
        f.c.r[5] = t.r5;
        f.run(0x060086D4);
        std::pair<uint32_t, uint32_t> want{t.want_l, t.want_r};
        EXPECT_EQ(sent, (std::vector<std::pair<uint32_t, uint32_t>>{want, want}));
        f.expect_ram_only({});
    }
}

// The plain play differs from the muted starts: level 6 first, then the pan, no seek, and the mode
// without 0x80. The pause leaves the cap bytes alone, repeats its seek while refused and returns
// the address from the status record, here at +8 of its frame.
TEST(CdBodies, TrackPlayAndPause) {
    {
        guest_fixture f(&m_0krnl_module);
        cd d;
        cd_stubs(f, d);
        f.c.r[4] = 0x309;
        f.c.r[5] = 0x0F;
        f.run(0x06008714);
        EXPECT_EQ(d.log, (std::vector<std::string>{"level 6 6 caps 6 6", "pan -15 15",
                                                   "play track 9.1 to track 9.99 mode 0000000F"}));
        f.expect_ram_only({{k0::CDDA_CAP_L, k0::CDDA_CAP_R + 1}});
    }
    {
        guest_fixture f(&m_0krnl_module);
        cd d;
        d.fad = 0x5678;
        d.busy_seek = 1;
        cd_stubs(f, d);
        f.run(0x060089BA);
        EXPECT_EQ(d.log, (std::vector<std::string>{"level 0 0 caps 0 0", "seek kind 3", "seek kind 3",
                                                   "status +8"}));
        EXPECT_EQ(f.c.r[0], 0x5678u) << "R0 = the position";
        f.expect_ram_only({});
    }
}

}  // namespace
