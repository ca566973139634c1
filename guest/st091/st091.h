// Fixed addresses of the stage overlay ST091.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st091 {
// Module image: the file's 45,252 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A30C4u;

// The actor routine's kind tables (s16 offsets, one per kind) and the bases their offsets count from.
constexpr uint32_t SETUP_BASE = 0x060982C8u;
constexpr uint32_t SETUP_CASES = 0x060982D8u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t PRE_BASE = 0x06098894u;
constexpr uint32_t PRE_CASES = 0x06098898u;  // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t STEP_BASE = 0x06098E14u;
constexpr uint32_t STEP_CASES = 0x06098E24u;  // s16 x 84: sub-step case of each kind, from STEP_BASE

// The stage entry's data (past the translated code).
constexpr uint32_t EMPTY_STEP = 0x060A1BCCu;   // interpreted routine called by the kind cases; also a list
constexpr uint32_t BG_NAME = 0x060A1BD8u;      // NUL-terminated name of the background container
constexpr uint32_t MAP_NAME = 0x060A1BE1u;     // NUL-terminated name of the screen set-up record's file
constexpr uint32_t SPRITE_NAME = 0x060A1BEDu;  // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x060A22D0u;     // the stage's message table
constexpr uint32_t COLOURS = 0x060A2304u;      // u16 x 256: the sprite characters' colours
constexpr uint32_t SPRITE_DATA = 0x060A2504u;  // the table GAME.BIN keeps at 0x060958E4
constexpr uint32_t SUBTASKS = 0x060A2AC0u;     // u32 per sub-task number: its handler
constexpr uint32_t PLACEMENT = 0x060A2B84u;    // list handed to GAME.BIN's system tasks
constexpr uint32_t SCREEN_FILE = 0x060F0000u;  // where the screen set-up record is loaded

constexpr uint32_t F_06098000 = 0x06098000u;  // the stage entry
constexpr uint32_t F_060981D8 = 0x060981D8u;  // the actor routine
constexpr uint32_t F_060994D4 = 0x060994D4u;  // the stage's frame hook
constexpr uint32_t F_06099D80 = 0x06099D80u;  // the scripted step of one actor-table slot
constexpr uint32_t F_0609A2B0 = 0x0609A2B0u;  // kind of set-up case 296: set-up
constexpr uint32_t F_0609A2BE = 0x0609A2BEu;  // first fighter kind: the run (action 23)
constexpr uint32_t F_0609A2F0 = 0x0609A2F0u;  // first fighter kind: the back step (action 24)
constexpr uint32_t F_0609A32A = 0x0609A32Au;  // first fighter kind: the sideways leap (action 161)
constexpr uint32_t F_0609A372 = 0x0609A372u;  // first fighter kind: reaction 184 (action 184)
constexpr uint32_t F_0609A3A6 = 0x0609A3A6u;  // first fighter kind: leap 216 (motion mode 26)
constexpr uint32_t F_0609A438 = 0x0609A438u;  // first fighter kind: leap 217 (motion mode 26)
constexpr uint32_t F_0609A482 = 0x0609A482u;  // first fighter kind: slide 218 (motion mode 27)
constexpr uint32_t F_0609A4B6 = 0x0609A4B6u;  // first fighter kind: slide 219 (motion mode 27)
constexpr uint32_t F_0609A4EA = 0x0609A4EAu;  // first fighter kind: action 222 at 3.0 (motion mode 28)
constexpr uint32_t F_0609A518 = 0x0609A518u;  // first fighter kind: action 222 at 6.0 (motion mode 28)
constexpr uint32_t F_0609A57C = 0x0609A57Cu;  // first fighter kind: the charged shot 221 (mode 29), paid
constexpr uint32_t F_0609A5B8 = 0x0609A5B8u;  // first fighter kind: motion mode 26, a leap
constexpr uint32_t F_0609A6D0 = 0x0609A6D0u;  // first fighter kind: motion mode 27, a slide
constexpr uint32_t F_0609A734 = 0x0609A734u;  // first fighter kind: motion mode 28, two objects
constexpr uint32_t F_0609A9BC = 0x0609A9BCu;  // first fighter kind: motion mode 29, the charged shot
constexpr uint32_t F_0609AE34 = 0x0609AE34u;  // kind of case 336: command recognisers
constexpr uint32_t F_0609AE82 = 0x0609AE82u;  // kind of case 336: pad movement
constexpr uint32_t F_0609B032 = 0x0609B032u;  // kind of case 336: commands and attack buttons
constexpr uint32_t F_0609B1A8 = 0x0609B1A8u;  // kind of case 336: button step
constexpr uint32_t F_0609B252 = 0x0609B252u;  // kind of case 336: completed commands
constexpr uint32_t F_0609B3B4 = 0x0609B3B4u;  // kind of case 336: check routine
constexpr uint32_t F_0609B40E = 0x0609B40Eu;  // kind of case 336: motion routine
constexpr uint32_t F_0609B478 = 0x0609B478u;  // kind of case 336: reaction step
constexpr uint32_t F_0609B5D8 = 0x0609B5D8u;  // computer control: close-range pad decision
constexpr uint32_t F_0609B9B0 = 0x0609B9B0u;  // kind of set-up case 226: set-up
constexpr uint32_t F_0609B9BE = 0x0609B9BEu;  // kind of case 236: action 23 (dash at 4.0)
constexpr uint32_t F_0609B9F4 = 0x0609B9F4u;  // kind of case 236: action 24 (back and up)
constexpr uint32_t F_0609BA2E = 0x0609BA2Eu;  // kind of case 236: action 32 (drawn while walking)
constexpr uint32_t F_0609BA60 = 0x0609BA60u;  // kind of case 236: action 11 (drawn while walking)
constexpr uint32_t F_0609BA8C = 0x0609BA8Cu;  // kind of case 236: action 64 (drawn while walking)
constexpr uint32_t F_0609BAB8 = 0x0609BAB8u;  // kind of case 236: reaction 184
constexpr uint32_t F_0609BB18 = 0x0609BB18u;  // kind of case 236: action 168 (low, button 4)
constexpr uint32_t F_0609BB50 = 0x0609BB50u;  // kind of case 236: action 171 (low diagonal, button 1)
constexpr uint32_t F_0609BB88 = 0x0609BB88u;  // kind of case 236: action 169, the slide
constexpr uint32_t F_0609BBC6 = 0x0609BBC6u;  // kind of case 236: action 216, the command move
constexpr uint32_t F_0609BBFC = 0x0609BBFCu;  // kind of case 236: motion mode 26
constexpr uint32_t F_0609BC70 = 0x0609BC70u;  // kind of case 236: motion mode 27
constexpr uint32_t F_0609BCA6 = 0x0609BCA6u;  // kind of case 236: motion mode 28
constexpr uint32_t F_0609BD08 = 0x0609BD08u;  // kind of case 236: motion mode 29
constexpr uint32_t F_0609BD46 = 0x0609BD46u;  // kind of case 236: command recognisers
constexpr uint32_t F_0609BD68 = 0x0609BD68u;  // kind of case 236: ground-move input
constexpr uint32_t F_0609BEF4 = 0x0609BEF4u;  // kind of case 236: button-attack input
constexpr uint32_t F_0609C080 = 0x0609C080u;  // kind of case 236: air-attack input
constexpr uint32_t F_0609C0F2 = 0x0609C0F2u;  // kind of case 236: command-special input
constexpr uint32_t F_0609C158 = 0x0609C158u;  // kind of case 236: check routine
constexpr uint32_t F_0609C224 = 0x0609C224u;  // kind of case 236: motion routine
constexpr uint32_t F_0609C282 = 0x0609C282u;  // kind of case 236: reaction step
constexpr uint32_t F_0609C840 = 0x0609C840u;  // phased computer control: close-range pad decision
constexpr uint32_t F_0609CB78 = 0x0609CB78u;  // rider kind: set-up (set-up case 376)
constexpr uint32_t F_0609CB98 = 0x0609CB98u;  // rider kind: start flight (action 16, mode 26)
constexpr uint32_t F_0609CBC8 = 0x0609CBC8u;  // rider kind: start homing (action 160, mode 27)
constexpr uint32_t F_0609CBFE = 0x0609CBFEu;  // rider kind: start riding (action 0, mode 28)
constexpr uint32_t F_0609CC40 = 0x0609CC40u;  // rider kind: motion mode 26, the pad-steered flight
constexpr uint32_t F_0609CE6A = 0x0609CE6Au;  // rider kind: target search (non-zero: a target in reach)
constexpr uint32_t F_0609CF64 = 0x0609CF64u;  // rider kind: motion mode 27, homing and capture
constexpr uint32_t F_0609D1D0 = 0x0609D1D0u;  // rider kind: motion mode 28, riding and release
constexpr uint32_t F_0609D274 = 0x0609D274u;  // rider kind: start homing on the button, R0 = started
constexpr uint32_t F_0609D29E = 0x0609D29Eu;  // rider kind: check routine
constexpr uint32_t F_0609D310 = 0x0609D310u;  // rider kind: motion routine
constexpr uint32_t F_0609D36C = 0x0609D36Cu;  // rider kind: reaction step (per-frame case 584)
constexpr uint32_t F_0609D556 = 0x0609D556u;  // rider's computer control: the steering step
constexpr uint32_t F_0609D658 = 0x0609D658u;  // kind of set-up case 356: set-up
constexpr uint32_t F_0609D69C = 0x0609D69Cu;  // kind A: the backward hop (action 24)
constexpr uint32_t F_0609D6D6 = 0x0609D6D6u;  // kind A: the random walking move (action 32, mode 26)
constexpr uint32_t F_0609D708 = 0x0609D708u;  // kind A: action 168 (mode 27)
constexpr uint32_t F_0609D740 = 0x0609D740u;  // kind A: action 171 (mode 27)
constexpr uint32_t F_0609D7B4 = 0x0609D7B4u;  // kind A: action 169 (mode 28)
constexpr uint32_t F_0609D7F2 = 0x0609D7F2u;  // kind A: action 216 (mode 29)
constexpr uint32_t F_0609D828 = 0x0609D828u;  // kind A: motion mode 26
constexpr uint32_t F_0609D866 = 0x0609D866u;  // kind A: motion mode 27
constexpr uint32_t F_0609D89C = 0x0609D89Cu;  // kind A: motion mode 28
constexpr uint32_t F_0609D930 = 0x0609D930u;  // kind A: motion mode 29
constexpr uint32_t F_0609D96E = 0x0609D96Eu;  // kind of case 552: command recognisers
constexpr uint32_t F_0609D990 = 0x0609D990u;  // kind A: the movement choices
constexpr uint32_t F_0609DAD0 = 0x0609DAD0u;  // R14 popped, then a jump to R2
constexpr uint32_t F_0609DB08 = 0x0609DB08u;  // kind A: the attack choices
constexpr uint32_t F_0609DC00 = 0x0609DC00u;  // kind A: the air-attack choices
constexpr uint32_t F_0609DC72 = 0x0609DC72u;  // kind A: the command moves
constexpr uint32_t F_0609DCD8 = 0x0609DCD8u;  // kind of case 552: check routine
constexpr uint32_t F_0609DD10 = 0x0609DD10u;  // kind A: the random walking move's tail
constexpr uint32_t F_0609DD60 = 0x0609DD60u;  // kind of case 552: motion routine
constexpr uint32_t F_0609DDCE = 0x0609DDCEu;  // kind of case 552: reaction step
constexpr uint32_t F_0609DF14 = 0x0609DF14u;  // kind A's computer control: the attack decisions
constexpr uint32_t F_0609E254 = 0x0609E254u;  // kind of set-up case 728: set-up
constexpr uint32_t F_0609E262 = 0x0609E262u;  // kind B: action 23, the dash
constexpr uint32_t F_0609E294 = 0x0609E294u;  // kind B: action 24, the back hop
constexpr uint32_t F_0609E2CE = 0x0609E2CEu;  // kind B: action 161
constexpr uint32_t F_0609E316 = 0x0609E316u;  // kind B: action 169
constexpr uint32_t F_0609E34E = 0x0609E34Eu;  // kind B: reaction 184
constexpr uint32_t F_0609E3C4 = 0x0609E3C4u;  // kind B: reaction 186 (action 186, mode 26)
constexpr uint32_t F_0609E3FE = 0x0609E3FEu;  // kind B: action 216
constexpr uint32_t F_0609E444 = 0x0609E444u;  // kind B: action 217
constexpr uint32_t F_0609E48A = 0x0609E48Au;  // kind B: action 218 (mode 28)
constexpr uint32_t F_0609E4D2 = 0x0609E4D2u;  // kind B: action 226
constexpr uint32_t F_0609E548 = 0x0609E548u;  // kind B: action 227
constexpr uint32_t F_0609E57C = 0x0609E57Cu;  // kind B: action 222 (mode 31)
constexpr uint32_t F_0609E5B6 = 0x0609E5B6u;  // kind B: action 223 (mode 31)
constexpr uint32_t F_0609E5F0 = 0x0609E5F0u;  // kind B: action 224, the charged beam (256 points)
constexpr uint32_t F_0609E62C = 0x0609E62Cu;  // kind B: action 225, the charged shot (256 points)
constexpr uint32_t F_0609E6A4 = 0x0609E6A4u;  // kind B: motion mode 26
constexpr uint32_t F_0609E710 = 0x0609E710u;  // kind B: motion mode 27
constexpr uint32_t F_0609E820 = 0x0609E820u;  // kind B: motion mode 28
constexpr uint32_t F_0609E9B6 = 0x0609E9B6u;  // kind B: motion mode 29
constexpr uint32_t F_0609E9EE = 0x0609E9EEu;  // kind B: motion mode 30
constexpr uint32_t F_0609EA40 = 0x0609EA40u;  // kind B: motion mode 31
constexpr uint32_t F_0609EB18 = 0x0609EB18u;  // kind B: motion mode 32, the charged beam
constexpr uint32_t F_0609F1D6 = 0x0609F1D6u;  // kind B: motion mode 33, the charged shot
constexpr uint32_t F_0609F224 = 0x0609F224u;  // R12, R13, R14 popped, then a jump to R2
constexpr uint32_t F_0609F7AA = 0x0609F7AAu;  // kind of case 994: command recognisers
constexpr uint32_t F_0609F7E8 = 0x0609F7E8u;  // kind B: the ground movement selection
constexpr uint32_t F_0609F996 = 0x0609F996u;  // kind B: the pad selection
constexpr uint32_t F_0609FAF8 = 0x0609FAF8u;  // the pad selection's return-1 exit
constexpr uint32_t F_0609FB1A = 0x0609FB1Au;  // kind B: the air selection
constexpr uint32_t F_0609FBCA = 0x0609FBCAu;  // kind B: the command moves
constexpr uint32_t F_0609FE4C = 0x0609FE4Cu;  // kind of case 994: check routine
constexpr uint32_t F_0609FEC8 = 0x0609FEC8u;  // kind of case 994: motion routine
constexpr uint32_t F_0609FF88 = 0x0609FF88u;  // kind of case 994: reaction step
constexpr uint32_t F_060A0100 = 0x060A0100u;  // kind B's computer decisions, R4 = the control record
constexpr uint32_t F_060A05BC = 0x060A05BCu;  // kind of set-up case 688: set-up
constexpr uint32_t F_060A05CA = 0x060A05CAu;  // kind C: action 23, the dash
constexpr uint32_t F_060A05FC = 0x060A05FCu;  // kind C: action 24, the back hop
constexpr uint32_t F_060A0636 = 0x060A0636u;  // kind C: reaction 184
constexpr uint32_t F_060A066A = 0x060A066Au;  // kind C: action 161
constexpr uint32_t F_060A069C = 0x060A069Cu;  // kind C: action 163
constexpr uint32_t F_060A06D4 = 0x060A06D4u;  // kind C: action 216
constexpr uint32_t F_060A073C = 0x060A073Cu;  // kind C: action 217
constexpr uint32_t F_060A076A = 0x060A076Au;  // kind C: action 218
constexpr uint32_t F_060A0796 = 0x060A0796u;  // kind C: action 219 (32 points)
constexpr uint32_t F_060A07D4 = 0x060A07D4u;  // kind C: action 220 at 4.0
constexpr uint32_t F_060A080A = 0x060A080Au;  // kind C: action 220 at 6.0
constexpr uint32_t F_060A0842 = 0x060A0842u;  // kind C: action 222 (64 points)
constexpr uint32_t F_060A08A8 = 0x060A08A8u;  // kind C: motion mode 26
constexpr uint32_t F_060A08DE = 0x060A08DEu;  // kind C: motion mode 27
constexpr uint32_t F_060A0944 = 0x060A0944u;  // kind C: motion mode 28
constexpr uint32_t F_060A0972 = 0x060A0972u;  // kind C: motion mode 29, the spark burst
constexpr uint32_t F_060A0B84 = 0x060A0B84u;  // kind C: motion mode 30, the dive
constexpr uint32_t F_060A0C6C = 0x060A0C6Cu;  // kind C: motion mode 34, the throw
constexpr uint32_t F_060A0DC4 = 0x060A0DC4u;  // kind of case 930: command recognisers
constexpr uint32_t F_060A0DF2 = 0x060A0DF2u;  // kind C: the ground movement selection
constexpr uint32_t F_060A0FAA = 0x060A0FAAu;  // kind C: the pad selection
constexpr uint32_t F_060A113C = 0x060A113Cu;  // kind C: the air selection
constexpr uint32_t F_060A11C2 = 0x060A11C2u;  // kind C: the command moves
constexpr uint32_t F_060A130E = 0x060A130Eu;  // kind C: the dash selection
constexpr uint32_t F_060A1368 = 0x060A1368u;  // kind of case 930: check routine
constexpr uint32_t F_060A13DC = 0x060A13DCu;  // kind of case 930: motion routine
constexpr uint32_t F_060A1452 = 0x060A1452u;  // kind of case 930: reaction step
constexpr uint32_t F_060A15D0 = 0x060A15D0u;  // kind C's computer decisions, R4 = the control record
constexpr uint32_t F_060A169C = 0x060A169Cu;  // kind C's decisions: slot 18's flag with 0x1000, the exit
constexpr uint32_t F_060A183C =
    0x060A183Cu;  // kind C's decisions: slot 16's or 17's flag with 0x1000, the exit
constexpr uint32_t F_060A180A = 0x060A180Au;  // kind C's decisions: the halfword at R14 + R0 = R3, the exit

constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, SH2_PR};  // and R4 pushed below them
constexpr sh2_saves SAVES_060981D8{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609C840{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and 8 bytes of locals below
constexpr sh2_saves SAVES_0609D464{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609D556{14, 13, 12, 11, SH2_PR};  // and 8 bytes of locals below
constexpr sh2_saves SAVES_0609D666{14, SH2_PR};              // every action starter of the kind of case 552
constexpr sh2_saves SAVES_0609AE34{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609AE82{14};
constexpr sh2_saves SAVES_0609B032{14, 13, 12, 11, SH2_PR};  // R11 and PR pushed at 0609B03E
constexpr sh2_saves SAVES_0609B1A8{SH2_PR};
constexpr sh2_saves SAVES_0609B252{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_0609B3B4{14, SH2_PR};                    // also the motion and reaction steps
constexpr sh2_saves SAVES_0609A734{14, 13, 12, SH2_PR, SH2_MACL};  // first kind, mode 28
constexpr sh2_saves SAVES_0609A9BC{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // mode 29, one local
constexpr sh2_saves SAVES_0609CB98{14, SH2_PR};  // the rider's starters, check and motion routines
constexpr sh2_saves SAVES_0609CC40{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609CE6A{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and 20 bytes of locals below
constexpr sh2_saves SAVES_0609CF64{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and 8 bytes of locals below
constexpr sh2_saves SAVES_0609D1D0{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609D274{SH2_PR};
constexpr sh2_saves SAVES_060994D4{14, 13, 12, 11, 10, 9, 8, SH2_PR};     // the frame hook
constexpr sh2_saves SAVES_06099D80{14, 13, 12, 11, 10, 9, 8, SH2_PR, 6};  // the scripted actor step
constexpr sh2_saves SAVES_0609A2BE{14, SH2_PR};  // the first fighter kind's action starters
constexpr sh2_saves SAVES_0609B9BE{14, SH2_PR};  // the frame of every starter of the second kind
constexpr sh2_saves SAVES_0609BD46{14, SH2_PR};
constexpr sh2_saves SAVES_0609BD68{14};
constexpr sh2_saves SAVES_0609BEF4{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_0609C080{14, SH2_PR};
constexpr sh2_saves SAVES_0609C0F2{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609C158{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609C224{14, SH2_PR};
constexpr sh2_saves SAVES_0609C282{14, SH2_PR};
constexpr sh2_saves SAVES_0609B4CC{14, 13, 12, SH2_PR};                // the computer-control sub-task
constexpr sh2_saves SAVES_0609B5D8{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its decision, a longword below
constexpr sh2_saves SAVES_0609C322{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the phased sub-task

// Kind A's control layer.
constexpr sh2_saves SAVES_0609D990{14};              // the movement choices
constexpr sh2_saves SAVES_0609DB08{14, 13, SH2_PR};  // the attack choices (the held word below) and commands
constexpr sh2_saves SAVES_0609DC00{SH2_PR};          // the air-attack choices
constexpr sh2_saves SAVES_0609DCD8{14, SH2_PR};      // the input, motion, reaction and recogniser steps
constexpr sh2_saves SAVES_0609DE12{14, 13, SH2_PR};  // kind A's computer control: the control step
constexpr sh2_saves SAVES_0609DF14{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its decisions, two longwords below
constexpr sh2_saves SAVES_0609EB18{14, 13, 12,     11,      10,
                                   9,  8,  SH2_PR, SH2_MACL};  // kind B's beam, a word below
constexpr sh2_saves SAVES_0609F1D6{14, 13, 12,     11,      10,
                                   9,  8,  SH2_PR, SH2_MACL};  // kind B's shot, a word below
constexpr sh2_saves SAVES_0609F224{14, 13, 12};                // kind B's charged shot: its last pops
constexpr sh2_saves SAVES_0609FAF8{14, 13, 12, 11, SH2_PR};    // kind B's pad selection, a word below
constexpr sh2_saves SAVES_0609FBCA{14, 13, 12, SH2_PR};        // kind B's command moves, 16 bytes below
constexpr sh2_saves SAVES_060A0100{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // kind B's decisions, two words below
constexpr sh2_saves SAVES_060A180A{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // kind C's decisions, two words below
constexpr sh2_saves SAVES_060A0972{14, 13,     12,      11,
                                   10, SH2_PR, SH2_MACL};      // kind C's spark burst, a word below
constexpr sh2_saves SAVES_060A0B84{14, 13, SH2_PR};            // kind C's dive
constexpr sh2_saves SAVES_060A0C6C{14, 13, SH2_PR, SH2_MACL};  // kind C's throw
constexpr sh2_saves SAVES_060A14BC{14, 13, 12, SH2_PR};        // kind C's computer-control task

// Named by the shared bodies of guest/common.
constexpr uint32_t F_0609C322 = 0x0609C322u;  // the control task, R4 = its record
constexpr uint32_t F_0609C32A = 0x0609C32Au;  // the control task past its first three pushes
constexpr uint32_t F_0609C35C = 0x0609C35Cu;  // the control task at its suppression test (R1)
constexpr uint32_t F_0609C36C = 0x0609C36Cu;  // the control task past its first two pad words
constexpr uint32_t F_0609C38E = 0x0609C38Eu;  // the control task: the states other than 0, 1 and 16 (R0)
constexpr uint32_t F_0609C3C2 = 0x0609C3C2u;  // the control task's exit
constexpr uint32_t F_0609C3CC = 0x0609C3CCu;  // the control task: state 0's tail (R3 = the reset)
constexpr uint32_t F_0609C430 = 0x0609C430u;  // the control task: state 16, the fighting step
constexpr uint32_t F_0609C45C = 0x0609C45Cu;  // state 16 past the nearest-opponent search (R0 = it)
constexpr uint32_t F_0609C4A0 = 0x0609C4A0u;  // state 17 past the countdown
constexpr uint32_t F_0609C4D6 = 0x0609C4D6u;  // the control task: state 18, the waiting step
constexpr uint32_t F_0609C544 = 0x0609C544u;  // state 18 past the nearest-opponent search (R0 = it)
constexpr uint32_t F_0609C5A0 = 0x0609C5A0u;  // state 18: the opening (R3 = GAME.BIN's action reset)
constexpr uint32_t F_0609C5E0 = 0x0609C5E0u;  // the opening: the notice's set-up (R13 = the notice)
constexpr uint32_t F_0609C61E = 0x0609C61Eu;  // the notice's position (R3 = 72.0 up)
constexpr uint32_t F_0609C64E = 0x0609C64Eu;  // the notice's last fields (R0 = 164, R2 = 0x0100)
constexpr uint32_t F_0609C6AA = 0x0609C6AAu;  // state 19: the life test
constexpr uint32_t F_0609C6F0 = 0x0609C6F0u;  // state 19 past the nearest-opponent search (R0 = it)
constexpr uint32_t F_0609C6F4 = 0x0609C6F4u;  // state 19 past the search's store (R0 = it)
constexpr uint32_t F_0609C720 = 0x0609C720u;  // state 32: the running away
constexpr uint32_t F_0609C734 = 0x0609C734u;  // state 32: the run's fields (R3 = 3.0), the right edge
constexpr uint32_t F_0609C752 = 0x0609C752u;  // state 32: the left edge (R2 = -128.0, R4 = the X), search
constexpr uint32_t F_0609C766 = 0x0609C766u;  // the leaving's credits (R1 = actor-table entry 1)
constexpr uint32_t F_0609C7C6 = 0x0609C7C6u;  // state 32 past the nearest-opponent search (R0 = it)
constexpr uint32_t F_0609C7E8 = 0x0609C7E8u;  // state 32: the turn away (R13 = the opponent)
constexpr uint32_t F_0609C878 = 0x0609C878u;  // the decision past dx (R0 = 128, R3 = the opponent's height)
constexpr uint32_t F_0609C91C = 0x0609C91Cu;  // the decision: the jump toward +X, then the exit
constexpr uint32_t F_0609C92C = 0x0609C92Cu;  // the decision at its second draw
constexpr uint32_t F_0609C978 = 0x0609C978u;  // the decision: the odd draw from 64.0 on (T = from 80.0)
constexpr uint32_t F_0609C9F6 = 0x0609C9F6u;  // the decision: the gate of the even row below 64.0
constexpr uint32_t F_0609C9FE = 0x0609C9FEu;  // the decision: difficulty 1's draws below 64.0
constexpr uint32_t F_0609CA26 = 0x0609CA26u;  // the gate of the even row below 80.0 (R0 = the difficulty)
constexpr uint32_t F_0609CA56 = 0x0609CA56u;  // the choices by height (T = on its floor, R4 = 96.0)
constexpr uint32_t F_0609CAC8 = 0x0609CAC8u;  // the decision: the turn toward the opponent, then the exit
constexpr uint32_t F_0609CAF8 = 0x0609CAF8u;  // the decision: held 0x20 with button 4, then the turn
constexpr uint32_t F_0609CB2A = 0x0609CB2Au;  // the decision: button 1 alone, then the turn
constexpr uint32_t F_0609E336 = 0x0609E336u;  // action 169's mode R3 at R14 + R0, then its other fields
constexpr uint32_t F_0609E376 = 0x0609E376u;  // reaction 184's tail: the byte at R14 + R0 and +212 = R4
constexpr uint32_t F_0609E410 = 0x0609E410u;  // action 216 at its clearing call through R3
constexpr uint32_t F_0609E474 = 0x0609E474u;  // action 217's last fields (R0 = 136, R2 = the vertical speed)
constexpr uint32_t F_0609E84C = 0x0609E84Cu;  // mode 28 at frame 0's window test (T = the timer above 0)
constexpr uint32_t F_0609EBB8 = 0x0609EBB8u;  // the beam's frame test (R0 = 87)
constexpr uint32_t F_0609EBF0 = 0x0609EBF0u;  // the beam's particle of an even charge tick (R0 = 166, ...)
constexpr uint32_t F_0609EE1A =
    0x0609EE1Au;  // the beam's frame-2 glow from its word +46 on (R13 = the request)
constexpr uint32_t F_0609EF18 = 0x0609EF18u;  // the beam's third lightning on (R10 = the effect routine)
constexpr uint32_t F_0609EF50 = 0x0609EF50u;  // the beam's fade step and allocation (R10 = 8)
constexpr uint32_t F_0609EF82 = 0x0609EF82u;  // the beam past its first block's clearing (R2, R13 = the beam)
constexpr uint32_t F_0609EFBA = 0x0609EFBAu;  // the beam's size and last fields (R2, R3, R13 = the beam)
constexpr uint32_t F_0609F0CC = 0x0609F0CCu;  // the beam's camera point (T = the actor at the right edge)
constexpr uint32_t F_0609F1EC = 0x0609F1ECu;  // the shot past its pushes (R0 = 268): the local, the rate
constexpr uint32_t F_0609F1F2 = 0x0609F1F2u;  // the shot's charge rate from the stat (R1)
constexpr uint32_t F_0609F282 = 0x0609F282u;  // the shot's charge frame (R2 = the timer)
constexpr uint32_t F_0609F290 = 0x0609F290u;  // inside the charge frame's even-tick test, past the sound
constexpr uint32_t F_0609F4A4 = 0x0609F4A4u;  // the shot's frame-1 glow
constexpr uint32_t F_0609F668 = 0x0609F668u;  // inside the projectile's fields
constexpr uint32_t F_0609F328 = 0x0609F328u;  // the shot's particle from its depth draw (R0, R2, R8)
constexpr uint32_t F_0609F392 = 0x0609F392u;  // the shot's particle facing byte (R0 = 187) and on
constexpr uint32_t F_0609F5C4 = 0x0609F5C4u;  // the shot's glow size (R2 = the charge >> 16, R3 = the scale)
constexpr uint32_t F_0609F5FC = 0x0609F5FCu;  // the shot's glow facing byte (R0 = 55, R3 = the facing) and on
constexpr uint32_t F_0609F604 = 0x0609F604u;  // the shot's frame-5 test, past the glow
constexpr uint32_t F_0609F622 = 0x0609F622u;  // the projectile's allocation (R3 = the count routine, R4)
constexpr uint32_t F_0609F65A = 0x0609F65Au;  // the projectile's last block (R13 = the projectile) and on
constexpr uint32_t F_0609FA80 = 0x0609FA80u;  // the pad's 0x04 test by the direction (R4, R5 = the buttons)
constexpr uint32_t F_0609FAB8 = 0x0609FAB8u;  // the pad's box tail (R3 = its routine, R4 = R5 = the box)
constexpr uint32_t F_0609FAF2 = 0x0609FAF2u;  // the pad selection's action 170, then the return-1 exit
constexpr uint32_t F_0609FB2A = 0x0609FB2Au;  // the air selection's action 60
constexpr uint32_t F_0609FE58 = 0x0609FE58u;  // the move-input check's group tests (T = no reaction pending)
constexpr uint32_t F_0609FE90 = 0x0609FE90u;  // the move-input check past the pad selection (R0 = its result)
constexpr uint32_t F_0609FE98 = 0x0609FE98u;  // the move-input check's air test (R0 = the check bits)
constexpr uint32_t F_0609FECA = 0x0609FECAu;  // the per-frame dispatch past its push of R14
constexpr uint32_t F_0609FED0 = 0x0609FED0u;  // the per-frame dispatch from the mode's read (R0 = its offset)
constexpr uint32_t F_0609FF02 = 0x0609FF02u;  // the per-frame dispatch's mode 27 call
constexpr uint32_t F_060A0104 = 0x060A0104u;  // the decisions past the pushes of R14 and R13
}  // namespace st091
