#include "tools/verify/verify.h"

#include <setjmp.h>
#include <stdarg.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <string>
#include <utility>

#include "runtime/sh2.h"
#include "runtime/sh2_isa.h"

namespace {

constexpr int kTrampolines = 1024;  // distinct callees of one entry the interpreter side can answer
constexpr int kLogged = 256;        // calls and bus accesses kept in full per run (all are hashed)
constexpr uint32_t kBank = 0x100000u;

enum stop_kind { STOP_NONE, STOP_TIME, STOP_CALLS, STOP_BUS, STOP_FAULT, STOP_CALLEES, STOP_CRASH };

struct call_rec {
    uint32_t target;
    sh2_ctx regs;  // as the callee was entered (NEXT and the CPU number cleared)
};
struct bus_rec {
    uint32_t addr, value;
    uint8_t size, write;
};

// What one side of one run left.
struct side {
    sh2_ctx end;
    uint32_t ncalls;
    call_rec calls[kLogged];
    uint64_t call_hash;
    uint32_t nbus;
    bus_rec bus[kLogged];
    uint64_t bus_hash;
    int stop;
    char fault[200];
    int crash;          // the host signal of a crash of the side's code
    uint32_t tail_out;  // a tail jump to an address outside work RAM (the interpreter cannot follow)
};

struct run_state {
    side *cur;
    bool native;
    uint64_t state_seed;
    const vf_options *o;
    sigjmp_buf jb;
    volatile sig_atomic_t armed;
    sh2_ctx ctx;  // the running context (not a local: it must survive a jump out of the run)
    sh2_fn entry_fn;
    uint32_t entry_addr, entry_pr;
    int depth;
    // Callees the native side reached through the call step, in work RAM: on the interpreter side each
    // gets a trampoline in its slot, so a jump there is answered as the native side's call was.
    uint32_t targets[kTrampolines];
    int ntargets;
    bool too_many_targets;
};
run_state g;

// --- Seeded values -------------------------------------------------------------------------------

uint64_t mix64(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}
uint64_t mix3(uint64_t a, uint64_t b, uint64_t c) {
    return mix64(mix64(mix64(a) ^ b) ^ c);
}

struct rng {
    uint64_t s;
    uint64_t next() { return s = mix64(s); }
};

// A word a routine may find in a register or in memory: pointers into both banks, small numbers,
// 16-bit values and any word, so that both pointer chasing and arithmetic get exercised.
uint32_t gen_word(rng &r) {
    const uint64_t v = r.next();
    const uint32_t lo = (uint32_t)v;
    switch ((v >> 60) & 7) {
    case 0:
    case 1:
    case 2: return 0x06000000u | (lo & 0xFFFFCu);
    case 3: return 0x00200000u | (lo & 0xFFFFCu);
    case 4: return lo & 0x1F;
    case 5: return (uint32_t)(int32_t)(int16_t)lo;
    default: return lo;
    }
}

uint64_t fnv(uint64_t h, const void *p, size_t n) {
    const uint8_t *b = (const uint8_t *)p;
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * SH2_FNV_PRIME;
    return h;
}

// --- Leaving a run -------------------------------------------------------------------------------

[[noreturn]] void leave(int why) {
    g.armed = 0;
    siglongjmp(g.jb, why);
}

void on_alarm(int) {
    if (g.armed) leave(STOP_TIME);
}

// A host fault inside a run (a native function indexing past a table with a generated value, a
// division by zero, an abort): the run stops and the side is reported; outside a run the signal
// does what it always does.
void on_crash(int sig) {
    if (!g.armed || !g.cur) {
        signal(sig, SIG_DFL);
        raise(sig);
        return;
    }
    g.cur->crash = sig;
    leave(STOP_CRASH);
}
const int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

void on_fatal(const char *message) {
    if (!g.cur) return;
    snprintf(g.cur->fault, sizeof g.cur->fault, "%s", message);
    size_t n = strlen(g.cur->fault);
    while (n && g.cur->fault[n - 1] == '\n') g.cur->fault[--n] = 0;
    leave(STOP_FAULT);
}

void arm(uint32_t ms) {
    itimerval t{};
    t.it_value.tv_sec = ms / 1000;
    t.it_value.tv_usec = (suseconds_t)(ms % 1000) * 1000;
    g.armed = 1;
    setitimer(ITIMER_REAL, &t, nullptr);
}
void disarm(void) {
    g.armed = 0;
    itimerval t{};
    setitimer(ITIMER_REAL, &t, nullptr);
}

// --- The callee stub, the same on both sides -----------------------------------------------------

void note_target(uint32_t target) {
    if (!g.native || (!sh2_is_hi(target) && !sh2_is_lo(target))) return;
    for (int i = 0; i < g.ntargets; ++i)
        if (g.targets[i] == target) return;
    if (g.ntargets == kTrampolines) {
        g.too_many_targets = true;
        return;
    }
    g.targets[g.ntargets++] = target;
}

// Logs the call with the registers the callee gets, returns to PR, and leaves in the registers a
// callee may change values seeded by the state and the call's number.
void stub(sh2_ctx *c, uint32_t target) {
    side *s = g.cur;
    if (s->ncalls >= g.o->call_budget) leave(STOP_CALLS);
    call_rec rec{};
    rec.target = target;
    rec.regs = *c;
    rec.regs.next = 0;
    rec.regs.cpu = 0;
    s->call_hash = fnv(s->call_hash, &rec, sizeof rec);
    if (s->ncalls < (uint32_t)kLogged) s->calls[s->ncalls] = rec;
    const uint32_t k = s->ncalls++;
    note_target(target);
    if (g.native && c->pr == g.entry_pr && !sh2_is_hi(target) && !sh2_is_lo(target) && !sh2_at_host(target))
        s->tail_out = target;
    c->next = c->pr;
    for (int r = 0; r < 8; ++r) c->r[r] = (uint32_t)mix3(g.state_seed, k, (uint64_t)r);
    const uint64_t v = mix3(g.state_seed, k, 8);
    c->t = (uint32_t)(v & 1);
    c->mach = (uint32_t)(v >> 32);
    c->macl = (uint32_t)mix3(g.state_seed, k, 9);
}

int on_miss(sh2_ctx *c, uint32_t target) {
    stub(c, target);
    return 1;
}

template <int N> void trampoline(sh2_ctx *c) {
    stub(c, g.targets[N]);
}
template <int... N> constexpr auto make_trampolines(std::integer_sequence<int, N...>) {
    return std::array<sh2_fn, sizeof...(N)>{&trampoline<N>...};
}
const auto g_trampolines = make_trampolines(std::make_integer_sequence<int, kTrampolines>{});

// The native side's slot of the entry: the table's function once; a call back into the entry (a
// recursion) is a callee like any other.
void entry_once(sh2_ctx *c) {
    if (g.depth) {
        stub(c, g.entry_addr);
        return;
    }
    ++g.depth;
    g.entry_fn(c);
    --g.depth;
}

// --- Outside work RAM: device registers and the like ---------------------------------------------

void bus_log(uint32_t a, uint32_t v, int size, int write) {
    side *s = g.cur;
    if (s->nbus >= g.o->bus_budget) leave(STOP_BUS);
    const bus_rec rec{a, v, (uint8_t)size, (uint8_t)write};
    const uint32_t words[3] = {a, v, (uint32_t)size | (uint32_t)write << 8};
    s->bus_hash = fnv(s->bus_hash, words, sizeof words);
    if (s->nbus < (uint32_t)kLogged) s->bus[s->nbus] = rec;
    ++s->nbus;
}
// A read gets a value seeded by the state and the access's number: a routine that waits for a bit
// sees it change, and both sides see the same values as long as they read the same way.
uint32_t bus_rd(uint32_t a, int size) {
    const uint32_t mask = size == 1 ? 0xFFu : size == 2 ? 0xFFFFu : 0xFFFFFFFFu;
    const uint32_t v = (uint32_t)mix3(g.state_seed ^ 0xB05, g.cur->nbus, a) & mask;
    bus_log(a, v, size, 0);
    return v;
}
void bus_wr(uint32_t a, uint32_t v, int size) {
    bus_log(a, v, size, 1);
}

// --- Work RAM ------------------------------------------------------------------------------------

struct ram {
    uint8_t hi[kBank], lo[kBank];
};

bool in_image(const vf_image &im, uint32_t a) {
    const uint32_t p = a & ~0x20000000u;
    return p >= im.addr && (uint64_t)p < (uint64_t)im.addr + im.size;
}

uint8_t *bank_ptr(ram &m, uint32_t a) {
    if (sh2_is_hi(a)) return m.hi + (a & 0xFFFFFu);
    if (sh2_is_lo(a)) return m.lo + (a & 0xFFFFFu);
    return nullptr;
}

// The state's memory: generated words everywhere, then the images as loaded.
void fill_ram(ram &m, uint64_t seed, const vf_image *images, int n) {
    rng r{seed};
    for (uint32_t i = 0; i < kBank; i += 4) sh2_put_be32(m.hi + i, gen_word(r));
    for (uint32_t i = 0; i < kBank; i += 4) sh2_put_be32(m.lo + i, gen_word(r));
    for (int k = 0; k < n; ++k) memcpy(bank_ptr(m, images[k].addr), images[k].bytes, images[k].size);
}

void ram_put(const ram &m) {
    memcpy(sh2_wramh, m.hi, kBank);
    memcpy(sh2_wraml, m.lo, kBank);
}
void ram_get(ram &m) {
    memcpy(m.hi, sh2_wramh, kBank);
    memcpy(m.lo, sh2_wraml, kBank);
}

// The entry registers of one state: generated words, R15 the stack, PR the host.
sh2_ctx gen_regs(uint64_t seed, uint32_t stack_top) {
    rng r{seed};
    sh2_ctx c{};
    for (int i = 0; i < 15; ++i) c.r[i] = gen_word(r);
    c.r[15] = stack_top;
    const uint64_t bits = r.next();
    c.t = bits & 1;
    c.s = (bits >> 1) & 1;
    c.q = (bits >> 2) & 1;
    c.m = (bits >> 3) & 1;
    c.i = (bits >> 4) & 15;
    c.gbr = 0x06000000u | ((uint32_t)(bits >> 8) & 0xFFFFCu);
    c.vbr = 0x06000000u | ((uint32_t)(bits >> 28) & 0xFFFFCu);
    c.mach = (uint32_t)r.next();
    c.macl = (uint32_t)r.next();
    c.pr = SH2_SENTINEL_PR;
    c.next = 0;
    return c;
}

// --- One run of one side -------------------------------------------------------------------------

void set_slot(uint32_t a, sh2_fn f) {
    if (sh2_fn *s = sh2_slot(a)) *s = f;
}

void run_side(bool native, const sh2_ctx &start, const ram &base, side *s) {
    s->ncalls = s->nbus = 0;
    s->call_hash = s->bus_hash = SH2_FNV_BASIS;
    s->stop = STOP_NONE;
    s->fault[0] = 0;
    s->crash = 0;
    s->tail_out = 0;
    ram_put(base);
    g.cur = s;
    g.native = native;
    g.depth = 0;
    g.ctx = start;
    if (native) {
        g.ntargets = 0;
        g.too_many_targets = false;
        set_slot(g.entry_addr, entry_once);
    } else {
        for (int i = 0; i < g.ntargets; ++i) set_slot(g.targets[i], g_trampolines[i]);
    }
    ++sh2_slot_gen;
    sh2_test_on_miss = on_miss;
    sh2_test_on_fatal = on_fatal;
    bus = {bus_rd, bus_wr};
    const int why = sigsetjmp(g.jb, 1);
    if (why == 0) {
        arm(g.o->time_limit_ms);
        if (native)
            sh2_call(&g.ctx, g.entry_addr);
        else
            sh2_interpret_code(&g.ctx, g.entry_addr);
        disarm();
    } else {
        disarm();
        s->stop = why;
    }
    s->end = g.ctx;
    bus = {nullptr, nullptr};
    sh2_test_on_miss = nullptr;
    sh2_test_on_fatal = nullptr;
    set_slot(g.entry_addr, nullptr);
    for (int i = 0; i < g.ntargets; ++i) set_slot(g.targets[i], nullptr);
    ++sh2_slot_gen;
    g.cur = nullptr;
    if (native && g.too_many_targets) s->stop = STOP_CALLEES;
}

// --- Reporting -----------------------------------------------------------------------------------

std::string fmt(const char *f, ...) __attribute__((format(printf, 1, 2)));
std::string fmt(const char *f, ...) {
    char b[512];
    va_list ap;
    va_start(ap, f);
    vsnprintf(b, sizeof b, f, ap);
    va_end(ap);
    return b;
}

const char *stop_text(const side &s, std::string *buf) {
    switch (s.stop) {
    case STOP_TIME: *buf = fmt("did not return within %u ms", g.o->time_limit_ms); break;
    case STOP_CALLS: *buf = fmt("made more than %u calls", g.o->call_budget); break;
    case STOP_BUS:
        *buf = fmt("made more than %u accesses outside work RAM (first %08X)", g.o->bus_budget,
                   s.nbus ? s.bus[0].addr : 0);
        break;
    case STOP_FAULT: *buf = fmt("stopped: %s", s.fault); break;
    case STOP_CRASH: *buf = fmt("crashed on the host (%s)", strsignal(s.crash)); break;
    case STOP_CALLEES: *buf = fmt("reached more than %d distinct callees", kTrampolines); break;
    default: *buf = "returned"; break;
    }
    return buf->c_str();
}

// Both sides stopped the same way, so the state shows nothing of the entry: both waited (on time, on
// calls or on a device, whichever limit came first) or both met the same fault. A host crash of the
// native function is never the guest's behaviour.
bool waited(int stop) {
    return stop == STOP_TIME || stop == STOP_CALLS || stop == STOP_BUS;
}
bool alike_stops(const side &nat, const side &itp) {
    if (waited(nat.stop) && waited(itp.stop)) return true;
    return nat.stop == STOP_FAULT && itp.stop == STOP_FAULT && !strcmp(nat.fault, itp.fault);
}

// The registers of sh2_ctx by name, NEXT last.
struct reg_field {
    const char *name;
    uint32_t sh2_ctx::*field;
};
const reg_field kFields[] = {
    {"T", &sh2_ctx::t},       {"S", &sh2_ctx::s},     {"Q", &sh2_ctx::q},       {"M", &sh2_ctx::m},
    {"I", &sh2_ctx::i},       {"GBR", &sh2_ctx::gbr}, {"VBR", &sh2_ctx::vbr},   {"MACH", &sh2_ctx::mach},
    {"MACL", &sh2_ctx::macl}, {"PR", &sh2_ctx::pr},   {"NEXT", &sh2_ctx::next},
};

// The first register that differs ("R3: native 00000001, interpreter 00000002"), or "".
std::string reg_diff(const sh2_ctx &a, const sh2_ctx &b, bool with_next) {
    for (int i = 0; i < 16; ++i)
        if (a.r[i] != b.r[i]) return fmt("R%d: native %08X, interpreter %08X", i, a.r[i], b.r[i]);
    for (const reg_field &f : kFields) {
        if (!with_next && f.field == &sh2_ctx::next) continue;
        if (a.*f.field != b.*f.field)
            return fmt("%s: native %08X, interpreter %08X", f.name, a.*f.field, b.*f.field);
    }
    return "";
}

std::string where(uint32_t a, const vf_image *images, int n) {
    const uint32_t top = g.o->stack_top;
    if (sh2_is_hi(a) && a >= top - 0x10000u && a < top + 0x1000u) {
        const int32_t d = (int32_t)(a - top);
        return fmt(" (stack, entry R15 %s %d)", d < 0 ? "-" : "+", d < 0 ? -d : d);
    }
    for (int k = n - 1; k >= 0; --k)
        if (in_image(images[k], a)) return fmt(" (%s + %X)", images[k].name, a - images[k].addr);
    return "";
}

// The first difference between the two sides, or "" when they agree.
std::string compare(const side &nat, const side &itp, const ram &nat_ram, const vf_image *images, int n) {
    const uint32_t nc = nat.ncalls < (uint32_t)kLogged ? nat.ncalls : kLogged;
    const uint32_t ic = itp.ncalls < (uint32_t)kLogged ? itp.ncalls : kLogged;
    for (uint32_t k = 0; k < nc && k < ic; ++k) {
        const call_rec &a = nat.calls[k], &b = itp.calls[k];
        if (a.target != b.target)
            return fmt("call %u: native to %08X, interpreter to %08X", k + 1, a.target, b.target);
        std::string d = reg_diff(a.regs, b.regs, false);
        if (!d.empty()) return fmt("call %u (to %08X): %s", k + 1, a.target, d.c_str());
    }
    if (nat.ncalls != itp.ncalls) return fmt("calls: native %u, interpreter %u", nat.ncalls, itp.ncalls);
    if (nat.call_hash != itp.call_hash) return fmt("a call after the %dth differs", kLogged);
    const uint32_t nb = nat.nbus < (uint32_t)kLogged ? nat.nbus : kLogged;
    const uint32_t ib = itp.nbus < (uint32_t)kLogged ? itp.nbus : kLogged;
    for (uint32_t k = 0; k < nb && k < ib; ++k) {
        const bus_rec &a = nat.bus[k], &b = itp.bus[k];
        if (a.addr != b.addr || a.size != b.size || a.write != b.write || (a.write && a.value != b.value))
            return fmt("access %u outside work RAM: native %s%d %08X = %X, interpreter %s%d %08X = %X", k + 1,
                       a.write ? "write" : "read", a.size * 8, a.addr, a.value, b.write ? "write" : "read",
                       b.size * 8, b.addr, b.value);
    }
    if (nat.nbus != itp.nbus)
        return fmt("accesses outside work RAM: native %u, interpreter %u", nat.nbus, itp.nbus);
    if (nat.bus_hash != itp.bus_hash)
        return fmt("an access outside work RAM after the %dth differs", kLogged);
    std::string d = reg_diff(nat.end, itp.end, true);
    if (!d.empty()) return d;
    for (int bank = 0; bank < 2; ++bank) {
        const uint8_t *a = bank ? nat_ram.lo : nat_ram.hi;
        const uint8_t *b = bank ? sh2_wraml : sh2_wramh;
        if (!memcmp(a, b, kBank)) continue;
        uint32_t first = 0, count = 0;
        for (uint32_t i = 0; i < kBank; ++i)
            if (a[i] != b[i]) {
                if (!count) first = i;
                ++count;
            }
        const uint32_t addr = (bank ? 0x00200000u : 0x06000000u) + first;
        return fmt("byte %08X%s: native %02X, interpreter %02X (%u %s in this bank)", addr,
                   where(addr, images, n).c_str(), a[first], b[first], count,
                   count == 1 ? "byte differs" : "bytes differ");
    }
    return "";
}

// The entry's code from its first word to the first return's delay slot (at most 48 words).
void print_disassembly(FILE *out, uint32_t entry, const vf_image *images, int n) {
    const vf_image *im = nullptr;
    for (int k = n - 1; k >= 0 && !im; --k)
        if (in_image(images[k], entry)) im = &images[k];
    if (!im) return;
    const uint32_t a0 = entry & ~0x20000000u;
    int rest = -1;
    for (int i = 0; i < 48; ++i) {
        const uint32_t a = a0 + 2u * (uint32_t)i;
        if ((uint64_t)a + 2 > (uint64_t)im->addr + im->size) break;
        const uint32_t op = sh2_be16(im->bytes + (a - im->addr));
        char text[128];
        sh2_disasm_image(im->bytes, im->size, im->addr, a, text, sizeof text);
        fprintf(out, "      %08X  %04X  %s\n", a, op, text);
        if (rest > 0 && --rest == 0) return;
        const sh2_kind k = sh2_decode(op);
        if (rest < 0 && (k == SH2_RTS || k == SH2_RTE)) rest = 1;
    }
    fprintf(out, "      ...\n");
}

// A progress line on o->progress at most four times a second on a terminal (rewritten in place),
// else every ten seconds.
void progress(const vf_options *o, const char *name, int state, int entry, int entries, bool last) {
    if (!o->progress) return;
    static timespec shown;
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const double since = (double)(now.tv_sec - shown.tv_sec) + (double)(now.tv_nsec - shown.tv_nsec) / 1e9;
    if (!last && since < 0.25) return;
    const bool tty = isatty(fileno(o->progress));
    if (!tty && (last || since < 10.0)) return;
    shown = now;
    if (last)
        fprintf(o->progress, "\r\033[K");
    else
        fprintf(o->progress,
                tty ? "\r[verify] %s: state %d of %d, entry %d of %d\033[K"
                    : "[verify] %s: state %d of %d, entry %d of %d\n",
                name, state + 1, o->states, entry + 1, entries);
    fflush(o->progress);
}

bool wanted(const vf_options *o, uint32_t addr) {
    if (o->only.empty()) return true;
    for (uint32_t a : o->only)
        if (a == addr) return true;
    return false;
}

}  // namespace

int vf_check_module(const char *name, const sh2_func_entry *table, const vf_image *images, int n_images,
                    const vf_options *o, vf_result *r) {
    *r = vf_result{};
    FILE *out = o->out ? o->out : stdout;
    for (int k = 0; k < n_images; ++k) {
        const vf_image &im = images[k];
        const bool fits =
            (sh2_is_hi(im.addr) || sh2_is_lo(im.addr)) && (im.addr & 0xFFFFFu) + (uint64_t)im.size <= kBank;
        if (!fits || !im.bytes) {
            fprintf(stderr, "bv_verify: %s (%u bytes at %08X) does not lie inside one work-RAM bank\n",
                    im.name, im.size, im.addr);
            return -1;
        }
        if (sh2_is_hi(im.addr) && o->stack_top - 0x1000u < im.addr + im.size &&
            im.addr < o->stack_top + 0x100u) {
            fprintf(stderr,
                    "bv_verify: the stack at %08X overlaps %s (%08X-%08X); choose another with --stack\n",
                    o->stack_top, im.name, im.addr, im.addr + im.size);
            return -1;
        }
    }
    if (!sh2_is_hi(o->stack_top) || (o->stack_top & 3) || o->states < 1) {
        fprintf(stderr, "bv_verify: the stack top %08X is no word of the high bank\n", o->stack_top);
        return -1;
    }
    ram *base = (ram *)malloc(sizeof(ram));
    ram *nat_ram = (ram *)malloc(sizeof(ram));
    side *nat = (side *)malloc(sizeof(side));
    side *itp = (side *)malloc(sizeof(side));

    sh2_test_reset();
    sh2_trace_bus = sh2_trace_resume = sh2_trace_overlay = sh2_profile = 0;
    struct sigaction sa {
    }, old_sa{};
    sa.sa_handler = on_alarm;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGALRM, &sa, &old_sa);
    // The crash handlers run on a stack of their own: a runaway recursion may have used up the main one.
    static char alt_stack[1 << 16];
    stack_t ss{}, old_ss{};
    ss.ss_sp = alt_stack;
    ss.ss_size = sizeof alt_stack;
    sigaltstack(&ss, &old_ss);
    struct sigaction crash {
    }, old_crash[sizeof kCrashSignals / sizeof kCrashSignals[0]];
    crash.sa_handler = on_crash;
    crash.sa_flags = SA_ONSTACK;
    sigemptyset(&crash.sa_mask);
    for (size_t k = 0; k < sizeof kCrashSignals / sizeof kCrashSignals[0]; ++k)
        sigaction(kCrashSignals[k], &crash, &old_crash[k]);
    g.o = o;

    // The findings, printed after the module's line: a text, and for a differing entry its code.
    struct finding {
        std::string text;
        uint32_t code_at;  // 0: no disassembly
    };
    std::vector<finding> found;
    // What each entry has shown so far; the states run one after the other over all entries, so that
    // one state's memory is made once.
    struct entry_acc {
        const sh2_func_entry *e;
        std::string skip, why, diff;
        int compared = 0, diff_state = -1;
        bool given_up = false;
    };
    std::vector<entry_acc> acc;
    for (const sh2_func_entry *e = table; e->addr || e->fn; ++e) {
        if (!wanted(o, e->addr)) continue;
        entry_acc x;
        x.e = e;
        bool home = false;
        for (int k = 0; k < n_images; ++k)
            home = home || (in_image(images[k], e->addr) && in_image(images[k], e->addr + 1));
        if (!e->fn)
            x.skip = "no native function in the table";
        else if (!home)
            x.skip = "the entry lies outside the loaded bytes";
        acc.push_back(std::move(x));
    }
    for (int s = 0; s < o->states; ++s) {
        int done = 0;
        fill_ram(*base, mix3(o->seed, 0x5EED, (uint64_t)s), images, n_images);
        for (entry_acc &x : acc) {
            progress(o, name, s, done++, (int)acc.size(), false);
            if (!x.skip.empty() || !x.diff.empty() || x.given_up) continue;
            const sh2_func_entry *e = x.e;
            g.state_seed = mix3(o->seed, e->addr, (uint64_t)s);
            g.entry_addr = e->addr;
            g.entry_fn = e->fn;
            const sh2_ctx start = gen_regs(g.state_seed, o->stack_top);
            g.entry_pr = start.pr;
            run_side(true, start, *base, nat);
            if (nat->tail_out && nat->stop == STOP_NONE) {
                x.why =
                    fmt("jumps to %08X outside work RAM, where the interpreter cannot follow", nat->tail_out);
                continue;
            }
            std::string tn, ti;
            if (nat->stop == STOP_CALLEES) {
                x.why = stop_text(*nat, &tn);
                continue;
            }
            ram_get(*nat_ram);
            run_side(false, start, *base, itp);
            if (alike_stops(*nat, *itp)) {
                x.why = fmt("native %s; interpreter %s", stop_text(*nat, &tn), stop_text(*itp, &ti));
                // A wait that ran into the time limit would in every state: not tried again.
                x.given_up = nat->stop == STOP_TIME || itp->stop == STOP_TIME;
                continue;
            }
            ++x.compared;
            if (nat->stop != STOP_NONE || itp->stop != STOP_NONE)
                x.diff = fmt("native %s, interpreter %s", stop_text(*nat, &tn), stop_text(*itp, &ti));
            else
                x.diff = compare(*nat, *itp, *nat_ram, images, n_images);
            if (!x.diff.empty()) x.diff_state = s;
        }
    }
    for (entry_acc &x : acc) {
        ++r->entries;
        if (x.skip.empty() && !x.compared) x.skip = x.why;
        char head[64];
        snprintf(head, sizeof head, "  %08X", x.e->addr);
        if (!x.skip.empty()) {
            ++r->skipped;
            r->skipped_at.push_back(x.e->addr);
            found.push_back({std::string(head) + " skipped: " + x.skip, 0});
            continue;
        }
        ++r->run;
        if (x.diff.empty()) continue;
        ++r->differ;
        r->differing.push_back(x.e->addr);
        found.push_back(
            {std::string(head) + " differs (state " + std::to_string(x.diff_state) + "): " + x.diff,
             x.e->addr});
    }
    progress(o, name, 0, 0, 0, true);
    sigaction(SIGALRM, &old_sa, nullptr);
    for (size_t k = 0; k < sizeof kCrashSignals / sizeof kCrashSignals[0]; ++k)
        sigaction(kCrashSignals[k], &old_crash[k], nullptr);
    sigaltstack(&old_ss, nullptr);
    sh2_test_reset();

    fprintf(out, "%-12s %08X  %d entries: %d run, %d differ, %d skipped\n", name,
            n_images ? images[n_images - 1].addr : 0, r->entries, r->run, r->differ, r->skipped);
    for (const finding &f : found) {
        fprintf(out, "%s\n", f.text.c_str());
        if (f.code_at) print_disassembly(out, f.code_at, images, n_images);
    }
    fflush(out);
    free(base);
    free(nat_ram);
    free(nat);
    free(itp);
    return 0;
}
