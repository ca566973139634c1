// The records pages' text: the win statistics of the 45 entries or of the 16 profiles brought into
// range, their win percentages, their ranking (highest percentage first, then most wins) and the
// page of 16-bit codes the page task draws: header, one line per listed record, footer.
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/vstart.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LINE_END = 0xFFFEu, TEXT_END = 0xFFFFu;
constexpr int32_t COUNT_CAP = 9999, FEW_MATCHES = 5;
constexpr uint32_t ST_WINS = 0, ST_MATCHES = 2, ST_PERCENT = 4;

// One statistics table: its records, its ranking list, its page strings and routines.
struct list_def {
    bool profiles;
    uint32_t stats, count, ranking, header, footer, percent_fn, rank_fn;
    uint32_t name_codes;  // the name column: codes of the name after its lead blanks
    uint32_t at;          // the composer's address, for its return points
    uint32_t percent_at;  // the percentage routine's
};
const list_def entry_list = {
    false,           k0::ENTRY_STATS, 45, vst::ENTRY_RANKING, vst::ENTRY_REC_HEADER, vst::ENTRY_REC_FOOTER,
    vst::F_06066120, vst::F_06066328, 12, vst::F_06065F20,    vst::F_06066120};
const list_def profile_list = {true,
                               k0::PROFILE_STATS,
                               16,
                               vst::PROFILE_RANKING,
                               vst::PROFILE_REC_HEADER,
                               vst::PROFILE_REC_FOOTER,
                               vst::F_06066988,
                               vst::F_06066B28,
                               11,
                               vst::F_06066760,
                               vst::F_06066988};

// R14 = the record, R13 = the table's end.
void percentages(sh2_ctx *c, const list_def &d) {
    push_saves(c, vst::SAVES_06066120);
    c->r[14] = d.stats;
    c->r[13] = d.stats + vst::STATS_SIZE * d.count;
next:
    if ((int32_t)rds16(c->r[14] + ST_WINS) > COUNT_CAP) wr16(c->r[14] + ST_WINS, COUNT_CAP);
    if ((int32_t)rds16(c->r[14] + ST_MATCHES) > COUNT_CAP) wr16(c->r[14] + ST_MATCHES, COUNT_CAP);
    c->r[0] = 0;
    if ((int32_t)rds16(c->r[14] + ST_MATCHES) >= FEW_MATCHES) {
        c->macl = rds16(c->r[14] + ST_WINS) * 100u;
        c->r[1] = c->macl;
        c->r[0] = rds16(c->r[14] + ST_MATCHES);
        GCALL(c, k0::F_0601B6A0, d.percent_at + 0x32u);
    }
    wr32(c->r[14] + ST_PERCENT, c->r[0]);
    c->r[14] += vst::STATS_SIZE;
    if (c->r[14] != c->r[13]) goto next;
    pop_saves(c, vst::SAVES_06066120);
    RTS(c);
}

// Exchanges only: list[i] and list[j] swap when record list[j] ranks above record list[i].
void ranking(sh2_ctx *c, const list_def &d) {
    for (uint32_t i = 0; i < d.count; ++i) wr16(d.ranking + 2 * i, i);
    for (uint32_t i = 0; i + 1 < d.count; ++i) {
        for (uint32_t j = i + 1; j < d.count; ++j) {
            c->r[6] = d.stats + vst::STATS_SIZE * rds16(d.ranking + 2 * j);
            c->r[7] = d.stats + vst::STATS_SIZE * rds16(d.ranking + 2 * i);
            const int32_t pa = (int32_t)rd32(c->r[6] + ST_PERCENT), pb = (int32_t)rd32(c->r[7] + ST_PERCENT);
            if (pa > pb ||
                (pa == pb && (int32_t)rds16(c->r[6] + ST_WINS) > (int32_t)rds16(c->r[7] + ST_WINS))) {
                c->r[0] = rd16(d.ranking + 2 * i);
                wr16(d.ranking + 2 * i, rd16(d.ranking + 2 * j));
                wr16(d.ranking + 2 * j, c->r[0]);
            }
        }
    }
    RTS(c);
}

// Copies the first line of a string's codes (R11) to the page at R13 while R12 is below its length,
// measured anew before each code.
#define COPY_LINE(c, str, ret)                                                                               \
    do {                                                                                                     \
        (c)->r[11] = (str);                                                                                  \
        (c)->r[12] = 0;                                                                                      \
        for (;;) {                                                                                           \
            GCALL_ARGS((c), k0::F_0600A19A, (ret), (c)->r[11]);                                              \
            if ((int32_t)(c)->r[12] >= (int32_t)(c)->r[0]) break;                                            \
            wr16((c)->r[13], rd16((c)->r[11] + 2 * (c)->r[12]));                                             \
            (c)->r[13] += 2;                                                                                 \
            (c)->r[12] += 1;                                                                                 \
        }                                                                                                    \
    } while (0)

// A number as 4 right-aligned codes at R13: R4 = the value, R5 = the place, R6 = 4.
#define NUMBER(c, value, ret) GCALL_ARGS((c), k0::F_0600A1EE, (ret), (value), (c)->r[13], 4)

// R14 = the page, R13 = the next code, R9 = the statistics record, R10 = the name's length, R11 the
// name, R12 the column. Locals: +0 s16 the line counter, +4 the list pointer (and 4 bytes more for
// profiles).
void composer(sh2_ctx *c, const list_def &d) {
    push_saves(c, vst::SAVES_06065F20);
    c->r[15] -= d.profiles ? 12 : 8;
    c->r[14] = c->r[4];
    c->r[13] = c->r[14];
    COPY_LINE(c, d.header, d.at + 0x1Eu);
    wr16(c->r[13], LINE_END);
    wr16(c->r[13] + 2, LINE_END);
    c->r[13] += 4;
    GCALL(c, d.percent_fn, d.at + 0x3Cu);
    GCALL(c, d.rank_fn, d.at + 0x42u);
    wr16(c->r[15], 0);
    wr32(c->r[15] + 4, d.ranking);
line:
    if ((int32_t)rds16(c->r[15]) >= (int32_t)d.count) goto footer;
    c->r[9] = rds16(rd32(c->r[15] + 4));
    if (d.profiles) {
        c->r[11] = k0::PROFILES + vst::PROFILE_SIZE * c->r[9];
        if (rd16(c->r[11]) == 0) goto skip;
        c->r[11] += 2;
    } else {
        c->r[0] = rds16(k0::SOUND_SET_INDEX + 2 * c->r[9]);
        if (rd8(k0::FREE_SELECT) == 0 && rd8(k0::AVAILABLE + c->r[0]) == 0) goto skip;
        c->r[11] = rd32(vst::CHAR_NAMES + 4 * c->r[0]);
    }
    c->r[9] = d.stats + vst::STATS_SIZE * c->r[9];
    GCALL_ARGS(c, k0::F_0600A19A, d.at + 0xA0u, c->r[11]);
    c->r[10] = c->r[0];
    if (d.profiles) {
        wr16(c->r[13], 0);
        c->r[13] += 2;
    }
    for (c->r[12] = 0; c->r[12] < d.name_codes; ++c->r[12]) {
        wr16(c->r[13], (int32_t)c->r[12] < (int32_t)c->r[10] ? rd16(c->r[11] + 2 * c->r[12]) : 0);
        c->r[13] += 2;
    }
    NUMBER(c, rds16(c->r[9] + ST_WINS), d.at + 0xE2u);
    c->r[13] += 16;
    NUMBER(c, rds16(c->r[9] + ST_MATCHES), d.at + 0xF4u);
    c->r[13] += 16;
    NUMBER(c, rd32(c->r[9] + ST_PERCENT), d.at + 0x106u);
    wr16(c->r[13] + 16, LINE_END);
    c->r[13] += 18;
skip:
    wr16(c->r[15], rd16(c->r[15]) + 1);
    wr32(c->r[15] + 4, rd32(c->r[15] + 4) + 2);
    goto line;
footer:
    wr16(c->r[13], LINE_END);
    c->r[13] += 2;
    COPY_LINE(c, d.footer, d.at + 0x148u);
    wr16(c->r[13], TEXT_END);
    c->r[15] += d.profiles ? 12 : 8;
    pop_saves(c, vst::SAVES_06065F20);
    RTS(c);
}

}  // namespace

// 06065F20: the entry records page into R4: every available entry (every entry with the all-entries
// option), ranked.
SH2_ENTRY void vstart_06065F20(sh2_ctx *c) {
    composer(c, entry_list);
}
// 06066120: the entry statistics: wins and matches capped at 9999, the percentage (0 below 5 matches).
SH2_ENTRY void vstart_06066120(sh2_ctx *c) {
    percentages(c, entry_list);
}
// 06066328: the entry ranking list.
SH2_ENTRY void vstart_06066328(sh2_ctx *c) {
    ranking(c, entry_list);
}
// 06066760: the profile records page into R4: every profile in use, ranked.
SH2_ENTRY void vstart_06066760(sh2_ctx *c) {
    composer(c, profile_list);
}
// 06066988: the profile statistics.
SH2_ENTRY void vstart_06066988(sh2_ctx *c) {
    percentages(c, profile_list);
}
// 06066B28: the profile ranking list.
SH2_ENTRY void vstart_06066B28(sh2_ctx *c) {
    ranking(c, profile_list);
}

#undef COPY_LINE
#undef NUMBER
