// Fixed addresses of the story-mode module GAME.BIN (loaded at 0x06060000): its image, its variables,
// the kernel story-mode variables its routines use, every code address its routines call, jump to or
// hand on (F_XXXXXXXX, named after the address), and the saves lists of its frame-building routines.
// Module data arrive with the image from the disc; the routines read them from guest memory at every
// use.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace game {
// Module image and variables.
constexpr uint32_t IMAGE = 0x06060000u;
constexpr uint32_t IMAGE_END = 0x060946F0u;  // 214,768 bytes; the module variables follow
constexpr uint32_t VARS_END = 0x06098000u;   // the stage overlay is loaded here
constexpr uint32_t STAGE = 0x06098000u;      // stage overlay: load address and entry

// Module data (image) and variables.
constexpr uint32_t FLOW_TABLE = 0x0606087Cu;    // 64 x s16: the branch offset of each stage
constexpr uint32_t FLOW_BASE = 0x06060874u;     // the stage-flow branch is taken from here
constexpr uint32_t SLAVE_PARAMS = 0x060946F8u;  // u16 x 3: the stage's parameters of the slave job
constexpr uint32_t SCROLL_A = 0x060946F2u;      // s16 x 3: scroll values A, B, C of the slave job
constexpr uint32_t SCROLL_B = 0x060946F4u;
constexpr uint32_t SCROLL_C = 0x060946F6u;
constexpr uint32_t DISPLAY_EFFECT_PTR = 0x06095B9Cu;  // u32: the display_effect_record
constexpr uint32_t CAMERA = 0x060976FCu;              // camera_record
constexpr uint32_t SHAKE = 0x060978B0u;               // shake_record; s32 +0 the shake offset
constexpr uint32_t STARTUP_MESSAGES = 0x060F8000u;
constexpr uint32_t SCREEN_DATA = 0x060F0000u;      // the stage's screen data file
constexpr uint32_t CONTAINER = 0x00258000u;        // low work RAM: background containers load here
constexpr uint32_t CHARSET_TABLE = 0x060958E4u;    // sprite-character set: u32 pattern table,
constexpr uint32_t CHARSET_VRAM = 0x060958E8u;     //   u32 zfx1 VRAM start of the file,
constexpr uint32_t CHARSET_PALETTE = 0x060958F0u;  //   u32 palette
constexpr uint32_t LAYER0_VRAM = 0x25E00000u;      // zfx2 VRAM of background layers 0 and 1
constexpr uint32_t LAYER1_VRAM = 0x25E40000u;
constexpr uint32_t DIR_86 = 0x060958C4u;  // directory entries 86 and 87, filled at start-up
constexpr uint32_t DIR_87 = 0x060958D4u;
constexpr uint32_t GLYPHS_VRAM = 0x25C1A800u;   // zfx1 VRAM: the start-up message data's patterns
constexpr uint32_t SPRITES_VRAM = 0x25C48000u;  // zfx1 VRAM: common sprite patterns
constexpr uint32_t CONTINUE_VRAM =
    0x25C68000u;  // zfx1 VRAM: the continue overlay's patterns  // start-up message data; u32 +0 its palette
constexpr uint32_t PARTY_RESOURCES = 0x060BB000u;   // the companion's resource load address
constexpr uint32_t STARTUP_NAMES = 0x06092434u;     // the start-up files' names: messages, directory,
constexpr uint32_t STARTUP_DIR_NAME = 0x0609243Cu;  //   common sprite patterns, continue overlay patterns
constexpr uint32_t STARTUP_SPRITES_NAME = 0x06092444u;
constexpr uint32_t STARTUP_CONTINUE_NAME = 0x0609244Du;
constexpr uint32_t STAGE_NAMES = 0x0609294Cu;    // u32 x 64: the stage overlays' file names
constexpr uint32_t VARIANT_NAMES = 0x06092A4Cu;  // u32 per 2 x kind + variant: two-variant resources
constexpr uint32_t KIND_NAMES = 0x06092AC4u;     // u32 per kind: the kinds' resource files
constexpr uint32_t PERSPECTIVE = 0x060946F0u;    // s16 perspective constant F
constexpr uint32_t PLANE0 = 0x06095300u;         // plane_record x 2, 48 bytes each
constexpr uint32_t PLANE1 = 0x06095330u;
constexpr uint32_t RES_DIR = 0x06095364u;              // resource directory: 16 bytes per entry
constexpr uint32_t STAGE_ACTOR_ROUTINE = 0x06095B64u;  // u32: the stage's actor handler
constexpr uint32_t STAGE_SUBTASK_TABLE = 0x06095B68u;  // u32: the stage's sub-task handlers
constexpr uint32_t SPAWN = 0x06095B6Cu;                // actor spawn request, 24 bytes
constexpr uint32_t STAGE_FRAME_HOOK = 0x06095B84u;     // u32: the stage's frame hook, 0 for none
constexpr uint32_t CAPTION_REQUEST = 0x06095BD8u;      // u16: caption number, bit 15 = new
constexpr uint32_t CHOICE_HIDDEN = 0x06095BDAu;        // u16: options not offered
constexpr uint32_t CHOICE_REQUEST = 0x06095BDCu;       // u16: choice list, bit 15 = new; 0 = answered
constexpr uint32_t MESSAGE_QUEUE = 0x06095BDEu;        // message_queue: 5 x u16, entry 0 the head
constexpr uint32_t CAPTION_TABLE = 0x06095BE8u;        // u32 each: caption, choice, message and glyph tables
constexpr uint32_t CHOICE_TABLE = 0x06095BECu;
constexpr uint32_t MESSAGE_TABLE = 0x06095BF0u;
constexpr uint32_t GLYPH_TABLE = 0x06095BF4u;
constexpr uint32_t FIXED_SLOTS = 0x06095B88u;  // u32 x 5: the actor slot of main characters 1..5
constexpr uint32_t DIM_LEVEL = 0x06095BA0u;
constexpr uint32_t COLOUR_SHIFT = 0x06095BA4u;  // the colour-shift block of the slave's job       // s16:
                                                // dimming level of the display effects
constexpr uint32_t KINDS = 0x0609432Cu;         // actor-kind table: 14 bytes per kind
constexpr uint32_t ATTACK_COUNT = 0x06095BF8u;  // u8 x 4: box counts of the attack, clash, hurt and
constexpr uint32_t CLASH_COUNT = 0x06095BF9u;   //   body lists
constexpr uint32_t HURT_COUNT = 0x06095BFAu;
constexpr uint32_t BODY_COUNT = 0x06095BFBu;
constexpr uint32_t GRAB_COUNT = 0x06095BFCu;    // u8: boxes in the grab list
constexpr uint32_t ATTACK_BOXES = 0x06095C00u;  // 66 x 20 bytes each
constexpr uint32_t CLASH_BOXES = 0x06096128u;
constexpr uint32_t HURT_BOXES = 0x06096650u;
constexpr uint32_t BODY_BOXES = 0x06096B78u;
constexpr uint32_t GRAB_BOXES = 0x060970A0u;   // 66 x 24 bytes
constexpr uint32_t BOX_DISPLAY = 0x060976D0u;  // u8: box display mode 0, 1, 2
constexpr uint32_t CONTACT = 0x060976D2u;      // contact_record: the two boxes of the latest contact
constexpr uint32_t PAIR_FIRST = 0x060976F0u;   // u32: the pair under test, outer and inner owner
constexpr uint32_t PAIR_SECOND = 0x060976F4u;
constexpr uint32_t HIT_EFFECT_KIND = 0x060976F8u;  // u8: the hit-effect kind of the contact
constexpr uint32_t SPAWN_REQUEST = 0x060978D0u;
constexpr uint32_t EFFECT_REQUEST =
    0x06097908u;  // request of the effect emitter   // spawn_request of the effect objects
constexpr uint32_t SINGLE_BOX = 0x06097928u;        // single_box_record handed to F_0606E4F8 and F_0606E338
constexpr uint32_t HIT_EFFECT_TABLE = 0x06068348u;  // 23 x s16: case offsets of the hit-effect kinds
constexpr uint32_t HIT_EFFECT_BASE = 0x06068318u;

// Code.
constexpr uint32_t F_06060000 = 0x06060000u;  // story-mode entry
constexpr uint32_t F_060606F4 = 0x060606F4u;  // story-mode main loop: the frame tail
constexpr uint32_t F_06060A2C = 0x06060A2Cu;  // copy part R6 of length part R7 of the package to R4
constexpr uint32_t F_06060C58 = 0x06060C58u;  // start-up files
constexpr uint32_t F_06060CDC = 0x06060CDCu;  // load stage overlay R5 to R4
constexpr uint32_t F_06060CFE = 0x06060CFEu;  // register file R4 in directory slots R5, R6, R7
constexpr uint32_t F_06060DA8 = 0x06060DA8u;  // load variant R5 of kind R6's resource to R4
constexpr uint32_t F_06060DFE = 0x06060DFEu;  // load resource R5 to R4; R0 = end address
constexpr uint32_t F_06060F00 = 0x06060F00u;  // stage dispatcher: set-up and entry of the stage
constexpr uint32_t F_06061778 = 0x06061778u;  // the story-mode system tasks of a stage
constexpr uint32_t F_060619EC = 0x060619ECu;  // handler of the wave task
constexpr uint32_t F_06061B2C = 0x06061B2Cu;  // colour-offset task of actor R4
constexpr uint32_t F_06061B58 = 0x06061B58u;  // colour-offset task of part record R4
constexpr uint32_t F_06061B94 = 0x06061B94u;  // status panel task of actor R4
constexpr uint32_t F_06061C5E = 0x06061C5Eu;  // stage sub-task R5 of actor R4
constexpr uint32_t F_06061CC6 = 0x06061CC6u;  // point counters R5 and R6 of actor R4
constexpr uint32_t F_06061D18 = 0x06061D18u;  // spawn from the wave script entry at cursor *R4
constexpr uint32_t F_06061EA6 = 0x06061EA6u;  // spawn core: the actor of spawn request R4
constexpr uint32_t F_060620D0 = 0x060620D0u;  // colour numbers R5, R6, R7 of actor kind R4
constexpr uint32_t F_060620F6 = 0x060620F6u;  // spawn kind R4 in slot R5 at X R6, depth R7
constexpr uint32_t F_06062162 = 0x06062162u;  // spawn the kind-6 companion of actor R4
constexpr uint32_t F_06062238 = 0x06062238u;  // handler of the stage event task
constexpr uint32_t F_060621BC = 0x060621BCu;  // event-record reset
constexpr uint32_t F_06062428 = 0x06062428u;  // story flag test
constexpr uint32_t F_060627F0 = 0x060627F0u;  // stop actor R4: velocities, accelerations, stance
constexpr uint32_t F_06062452 = 0x06062452u;  // story flag set
constexpr uint32_t F_06062480 = 0x06062480u;  // story flag clear
constexpr uint32_t F_0606257A = 0x0606257Au;  // R0 = event-mode byte OR pause byte
constexpr uint32_t F_06062588 = 0x06062588u;  // R0 = the player slot (1, 2) holding character R4, else 0
constexpr uint32_t F_060625A4 = 0x060625A4u;  // R0 = the player status byte of slot R4
constexpr uint32_t F_0606272A = 0x0606272Au;  // one step of the event camera window
constexpr uint32_t F_0606354A = 0x0606354Au;  // clear the pad words of every actor
constexpr uint32_t F_06062562 = 0x06062562u;  // R0 = 0: nothing busy
constexpr uint32_t F_06062876 = 0x06062876u;  // jump actor R4 to X R5, depth R6 in R7 frames
constexpr uint32_t F_0606285C = 0x0606285Cu;  // mark command slot R5 of actor R4 completed
constexpr uint32_t F_06062970 = 0x06062970u;  // walk actor R4 toward X R5, depth R6; R0 = 0 when there
constexpr uint32_t F_06062AE8 = 0x06062AE8u;  // effect burst over actor R4
constexpr uint32_t F_06062CBC = 0x06062CBCu;  // the alternating effect object R4
constexpr uint32_t F_06062CB4 = 0x06062CB4u;  // empty routine (also 06062CB8, 06062D3A)
constexpr uint32_t F_060638A8 = 0x060638A8u;  // display-effect command R4
constexpr uint32_t F_0606352A = 0x0606352Au;  // R0 = the actors in slots R4..R5
constexpr uint32_t F_06063504 = 0x06063504u;  // R0 = a random value, by R4 bounded
constexpr uint32_t F_06063572 = 0x06063572u;  // clear command slot R4 of every actor
constexpr uint32_t F_060636AA = 0x060636AAu;  // reset the palette-tint ramp at R4
constexpr uint32_t F_060635E0 = 0x060635E0u;  // start the palette-tint ramp
constexpr uint32_t F_060636B8 = 0x060636B8u;  // one frame of the palette-tint ramp R4
constexpr uint32_t F_06063760 = 0x06063760u;  // publish the colour offset and its targets
constexpr uint32_t F_06063796 = 0x06063796u;  // start the colour-offset ramp
constexpr uint32_t F_06063B00 = 0x06063B00u;  // install R6 + 1 colours from R4 at entry R5
constexpr uint32_t F_06063B4C = 0x06063B4Cu;  // fill layer part R4 from layer definition R5
constexpr uint32_t F_06063B64 = 0x06063B64u;  // layer definitions R4, R5 (plane 0), R6, R7 (plane 1)
constexpr uint32_t F_06063BAC = 0x06063BACu;  // scroll registers with the line-scroll control word R4
constexpr uint32_t F_06063C20 = 0x06063C20u;  // line scrolling off
constexpr uint32_t F_06063E60 = 0x06063E60u;  // handler of a status panel
constexpr uint32_t F_06063CC6 = 0x06063CC6u;  // status-panel position tables
constexpr uint32_t F_06063D12 = 0x06063D12u;  // handler of the panel layout task
constexpr uint32_t F_060638D4 = 0x060638D4u;  // handler of the display-effect task
constexpr uint32_t F_06064ACC = 0x06064ACCu;  // install the message table R4
constexpr uint32_t F_06064AE4 = 0x06064AE4u;  // set up the message window record R4
constexpr uint32_t F_06064B84 = 0x06064B84u;  // queue message R4
constexpr uint32_t F_06064C34 = 0x06064C34u;  // R0 = the message at the head of the queue
constexpr uint32_t F_06064C3E = 0x06064C3Eu;  // R0 = the choice request
constexpr uint32_t F_06064C44 = 0x06064C44u;  // R0 = the caption request
constexpr uint32_t F_06064C58 = 0x06064C58u;  // handler of the message window
constexpr uint32_t F_060656D4 = 0x060656D4u;  // handler of the continue and pause task
constexpr uint32_t F_060661FC = 0x060661FCu;  // handler of the collision task
constexpr uint32_t F_060665F4 = 0x060665F4u;  // clash pass
constexpr uint32_t F_06066BDE = 0x06066BDEu;  // guarded-attack pass
constexpr uint32_t F_06066374 = 0x06066374u;  // guard reaction of the pair under test
constexpr uint32_t F_06067050 = 0x06067050u;  // hit pass
constexpr uint32_t F_06067CFC = 0x06067CFCu;  // damage of attacker R4 on target R5
constexpr uint32_t F_06067E0C = 0x06067E0Cu;  // experience for the hit
constexpr uint32_t F_06067ED8 = 0x06067ED8u;  // stun damage
constexpr uint32_t F_06067F90 = 0x06067F90u;  // knock-back strength
constexpr uint32_t F_06068028 = 0x06068028u;  // status effects of the attack on the target
constexpr uint32_t F_06067842 = 0x06067842u;  // body push pass
constexpr uint32_t F_06067A24 = 0x06067A24u;  // grab pass
constexpr uint32_t F_0606860C = 0x0606860Cu;  // box display, first style: list R4, count R5, colour R6
constexpr uint32_t F_06068834 = 0x06068834u;  // box display, second style
constexpr uint32_t F_0606822C = 0x0606822Cu;  // hit effect between attacker R4 and target R5
constexpr uint32_t F_06068F20 = 0x06068F20u;  // handler of the camera task
constexpr uint32_t F_0606925C = 0x0606925Cu;  // command recogniser: actor R4, table R5, slot R6
constexpr uint32_t F_0606943C = 0x0606943Cu;  // the motion step of every actor (modes below 26)
constexpr uint32_t F_06069540 = 0x06069540u;  // the pending-reaction dispatcher of actor R4
constexpr uint32_t F_0606AA36 = 0x0606AA36u;  // action setter: action 18
constexpr uint32_t F_0606ABD6 = 0x0606ABD6u;  // action setter: the jump in the air (one spent)
constexpr uint32_t F_0606AED8 = 0x0606AED8u;  // action setter: action 60 (airborne)
constexpr uint32_t F_0606AF0C = 0x0606AF0Cu;  // action setter: action 160
constexpr uint32_t F_0606AF3E = 0x0606AF3Eu;  // action setter: action 161
constexpr uint32_t F_0606AF70 = 0x0606AF70u;  // action setter: action 162
constexpr uint32_t F_0606AFA2 = 0x0606AFA2u;  // action setter: action 163
constexpr uint32_t F_0606AFD4 = 0x0606AFD4u;  // action setter: action 168
constexpr uint32_t F_0606B006 = 0x0606B006u;  // action setter: action 169
constexpr uint32_t F_0606B058 = 0x0606B058u;  // action setter: action 170
constexpr uint32_t F_0606B08A = 0x0606B08Au;  // action setter: action 171
constexpr uint32_t F_0606B0BC = 0x0606B0BCu;  // action setter: action 176, the velocities kept
constexpr uint32_t F_0606B0DE = 0x0606B0DEu;  // action setter: action 177, the velocities kept
constexpr uint32_t F_0606B100 = 0x0606B100u;  // action setter: action 178, the velocities kept
constexpr uint32_t F_0606B122 = 0x0606B122u;  // action setter: action 179, the velocities kept
constexpr uint32_t F_0606B144 = 0x0606B144u;  // action setter: action 192
constexpr uint32_t F_0606C55E = 0x0606C55Eu;  // action setter: action 46
constexpr uint32_t F_0606C62E = 0x0606C62Eu;  // carry the X speed of actor R4 into +212
constexpr uint32_t F_0606C66E = 0x0606C66Eu;  // facing of actor R4 from its held direction bits
constexpr uint32_t F_0606CCFC = 0x0606CCFCu;  // record clearers of the object blocks
constexpr uint32_t F_0606CD04 = 0x0606CD04u;
constexpr uint32_t F_0606CD3A = 0x0606CD3Au;
constexpr uint32_t F_0606CD5C = 0x0606CD5Cu;
constexpr uint32_t F_0606CDB8 = 0x0606CDB8u;
constexpr uint32_t F_0606CE6E = 0x0606CE6Eu;  // the standard command recognisers of actor R4 (slots 1-4, 6)
constexpr uint32_t F_0606D428 = 0x0606D428u;  // spend R5 points of actor R4; R0 low byte 0 when spent
constexpr uint32_t F_0606F06C = 0x0606F06Cu;  // start a screen shake: record R4, strength R5, frames R6
constexpr uint32_t F_0606D4E8 = 0x0606D4E8u;  // experience R5 for actor R4
constexpr uint32_t F_06078904 = 0x06078904u;  // display object from the description R4
constexpr uint32_t F_06077FFC = 0x06077FFCu;  // spawn an effect object from spawn request R4
constexpr uint32_t F_060783EC = 0x060783ECu;  // spawn an aimed object from spawn request R4
constexpr uint32_t F_0606E0E0 = 0x0606E0E0u;  // a collision box of actor R4 from the box block R5
constexpr uint32_t F_0606F434 = 0x0606F434u;  // copy the six stat bytes of R4 to R5
constexpr uint32_t F_0606F9C2 =
    0x0606F9C2u;  // emit one effect from the request R4  // copy the six stat bytes of R4 to R5
constexpr uint32_t F_0607C83A = 0x0607C83Au;  // behaviours of the status-effect objects of classes 8, 9, 10
constexpr uint32_t F_0607CBDA = 0x0607CBDAu;
constexpr uint32_t F_0607CF68 = 0x0607CF68u;
constexpr uint32_t F_0607C074 = 0x0607C074u;  // handler of the spinning hit-effect object
constexpr uint32_t F_0606FEE2 = 0x0606FEE2u;  // affinity adjustment of amount R6 for class R4, target R5
constexpr uint32_t F_0606AA00 = 0x0606AA00u;  // action setter: standing
constexpr uint32_t F_0606AAAC = 0x0606AAACu;  // action setter: turn
constexpr uint32_t F_0606AA5C = 0x0606AA5Cu;  // action setter: stance down (20)
constexpr uint32_t F_0606AA84 = 0x0606AA84u;  // action setter: stance up (21)
constexpr uint32_t F_0606AAF4 = 0x0606AAF4u;  // action setter: turn in stance 1 (19)
constexpr uint32_t F_0606AB1C = 0x0606AB1Cu;  // action setter: walk (22)
constexpr uint32_t F_0606AB4E = 0x0606AB4Eu;  // action setter: jump (25)
constexpr uint32_t F_0606AB8A = 0x0606AB8Au;  // action setter: falling (27-29 by X speed), mode 5
constexpr uint32_t F_0606AD8C = 0x0606AD8Cu;  // action setter: falling (27), motion mode 5
constexpr uint32_t F_0606ADC4 = 0x0606ADC4u;  // action setter: guard (40)
constexpr uint32_t F_0606AE20 = 0x0606AE20u;  // action setter: guard with jump bit (42)
constexpr uint32_t F_0606AE7C = 0x0606AE7Cu;  // action setter: guard in stance (44)
constexpr uint32_t F_0606C078 = 0x0606C078u;  // prepare actor R4 for a change of kind
constexpr uint32_t F_0606C25C = 0x0606C25Cu;  // action setter: depth-plane change
constexpr uint32_t F_0606C5F0 = 0x0606C5F0u;  // reset the action fields of actor R4
constexpr uint32_t F_0606F364 = 0x0606F364u;  // save a player actor's status in its character record
constexpr uint32_t F_06091B68 = 0x06091B68u;  // R0 = R4 << (R5 & 31)
constexpr uint32_t F_06091BE8 = 0x06091BE8u;  // perspective scale of R4 at depth R5
constexpr uint32_t F_06091D06 = 0x06091D06u;  // R0 = R4 / R5 (signed, on the divider)
constexpr uint32_t F_06091D1C = 0x06091D1Cu;  // R0 = (R4 << 16) / R5 (16.16, on the divider)
constexpr uint32_t F_06091754 = 0x06091754u;  // queue the slave's background job
constexpr uint32_t F_06075F6C = 0x06075F6Cu;  // handler of the floor shadow task
constexpr uint32_t F_06075D34 = 0x06075D34u;  // handler of the placement task
constexpr uint32_t F_0607D306 = 0x0607D306u;  // routine of the missile objects
constexpr uint32_t F_0607EA7E = 0x0607EA7Eu;  // handler of an actor's part record
constexpr uint32_t F_06098000 = 0x06098000u;  // the stage overlay's entry

// What each frame-building routine saves, in push order.
constexpr sh2_saves SAVES_06060000{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // 06060004 is entered with R14 pushed
constexpr sh2_saves SAVES_060609BC{SH2_PR};                            // and two stack words
constexpr sh2_saves SAVES_060609EE{14, SH2_PR};                        // and three stack words
constexpr sh2_saves SAVES_06060A58{14, 13, 12, 11, SH2_PR};            // push chains; also 06060B1C, 06060B7A
constexpr sh2_saves SAVES_06060C58{14, 13, SH2_PR};                    // and one stack word
constexpr sh2_saves SAVES_06060CDC{14, SH2_PR};
constexpr sh2_saves SAVES_06060DA8{14, SH2_PR};  // and two stack words (also 06060DFE)
constexpr sh2_saves SAVES_06060E5C{14, SH2_PR};  // and four stack words (also 06060EA2)
constexpr sh2_saves SAVES_06060F00{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_06061B2C{14, SH2_PR};  // also 06061B58
constexpr sh2_saves SAVES_06061C5E{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06061EA6{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_06062238{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06062810{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06062876{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_06062970{14, 13, 12, 11, 10, 9, SH2_PR};  // a push chain; and R6 on the stack
constexpr sh2_saves SAVES_06062AE8{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_060625CC{14, 13, 11};  // a push chain: one entry per save
constexpr sh2_saves SAVES_0606261A{13, 12, 11, 10, 9};
constexpr sh2_saves SAVES_0606272A{14, 13, SH2_PR};
constexpr sh2_saves SAVES_06062CBC{14, SH2_PR};
constexpr sh2_saves SAVES_06063504{14, SH2_PR};
constexpr sh2_saves SAVES_06062162{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_06061778{14, 13, 12, 11, 10, SH2_PR};  // a push chain: one entry per save
constexpr sh2_saves SAVES_06061D18{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_060661FC{14, SH2_PR};
constexpr sh2_saves SAVES_06067CFC{14, 13, 12, 11, SH2_PR};  // also 06067E0C, 06067ED8, 06067F90
constexpr sh2_saves SAVES_0606822C{14, 13, 12, 11, 10, SH2_PR};
constexpr sh2_saves SAVES_060635E0{14, 13, 12, 11, SH2_PR};  // also 06063796
constexpr sh2_saves SAVES_060638D4{14, SH2_PR};
constexpr sh2_saves SAVES_06063B64{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_06063AC8{SH2_PR};  // and the 16-byte blend block
constexpr sh2_saves SAVES_06066374{12, 11, SH2_PR};
constexpr sh2_saves SAVES_060665F4{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_06067842{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_06066BDE{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_06067A24{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_06067050{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and two stack words
constexpr sh2_saves SAVES_06068028{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_06068F20{
    14, 13, 12,     11,      10,
    9,  8,  SH2_PR, SH2_MACL};  // and eight stack words  // and two 8-byte pad buffers below

// Actor engine: GAME.BIN's own addresses of its callees outside the engine's units.
constexpr uint32_t F_0607862C = 0x0607862Cu;  // landing effect objects from spawn request R4
constexpr uint32_t F_06091C34 = 0x06091C34u;  // perspective of the 16.16 distance R4 at depth R5, in pixels
// Effect objects and large objects.
constexpr uint32_t F_06076BB8 = 0x06076BB8u;    // handler of an effect object
constexpr uint32_t F_060761FC = 0x060761FCu;    // effect step: accelerated motion to the animation end
constexpr uint32_t F_06076272 = 0x06076272u;    // effect step: accelerated motion with lifetime and shrink
constexpr uint32_t F_06076328 = 0x06076328u;    // effect step: attached to the parent
constexpr uint32_t F_06076370 = 0x06076370u;    // effect step: attached, a follow-up effect at the end
constexpr uint32_t F_0607640E = 0x0607640Eu;    // effect step: falling piece that breaks in two
constexpr uint32_t F_0607651C = 0x0607651Cu;    // effect step: falling piece that ends on the floor
constexpr uint32_t F_06076570 = 0x06076570u;    // effect step: homing arc
constexpr uint32_t F_060766FA = 0x060766FAu;    // effect step: homing with lifetime
constexpr uint32_t F_060768A6 = 0x060768A6u;    // effect step: streak along the velocity
constexpr uint32_t F_0607698C = 0x0607698Cu;    // effect step: fixed frame with a countdown
constexpr uint32_t F_060769EE = 0x060769EEu;    // effect step: bouncing piece
constexpr uint32_t F_06076AD0 = 0x06076AD0u;    // effect step: orbit around the parent actor
constexpr uint32_t F_06078BB6 = 0x06078BB6u;    // large-object step 3: riding on the owner
constexpr uint32_t F_0607AED4 = 0x0607AED4u;    // model object step 27
constexpr uint32_t F_0607AF38 = 0x0607AF38u;    // model object step 28
constexpr uint32_t F_0607B582 = 0x0607B582u;    // large-object step 59: fixed frame with a countdown
constexpr uint32_t F_06062CB8 = 0x06062CB8u;    // empty routine
constexpr uint32_t F_0606D66E = 0x0606D66Eu;    // advance the frame timer of anim_block R4
constexpr uint32_t F_0606D6DE = 0x0606D6DEu;    // load the current frame of anim_block R4
constexpr uint32_t F_0606D2BC = 0x0606D2BCu;    // screen placement of draw record R4
constexpr uint32_t EFFECT_SET_0 = 0x060958C4u;  // pattern set 86: u32 pattern table, u32 animation table
constexpr uint32_t EFFECT_SET_1 = 0x060958D4u;  // pattern set 87
constexpr uint32_t EFFECT_STEPS = 0x06076D40u;  // s16 x 33: behaviour offsets from EFFECT_STEP_BASE
constexpr uint32_t EFFECT_STEP_BASE = 0x06076D12u;
constexpr sh2_saves SAVES_06076BB8{14, 13, SH2_PR, SH2_MACL};

// Placed scenery: the placed-object spawner that the placement task calls.
constexpr uint32_t F_06075878 = 0x06075878u;  // placed object for placement task R4, identifier R5
constexpr uint32_t F_06074D50 = 0x06074D50u;  // frame of a placed object (its task handler)
constexpr uint32_t F_060750E8 = 0x060750E8u;  // frame of a quad-model placed object
constexpr uint32_t F_06091C72 = 0x06091C72u;  // R4 scaled by the perspective factor of depth R5
constexpr sh2_saves SAVES_06075878{14, 13, 12, 11, SH2_PR};

// Message window, its drawing, and the continue and pause task (and the entry stub's target).
constexpr uint32_t F_06060004 = 0x06060004u;         // the story-mode routine after the entry stub
constexpr uint32_t PORTRAIT_X = 0x06094658u;         // s16 per position: the portrait's X
constexpr uint32_t EXPRESSION_FRAMES = 0x0609465Eu;  // s16 x 3 per expression: the talk frames
constexpr uint32_t F_0606538C = 0x0606538Cu;         // upload glyph R5 into cell slot R4 of record R6
constexpr uint32_t F_060653B4 = 0x060653B4u;         // upload the end mark into slots R4, R4 + 1 of record R5
constexpr uint32_t F_060653F0 = 0x060653F0u;         // draw the message cells and the portrait of window R4
constexpr uint32_t F_06065510 = 0x06065510u;         // draw the choice list of window R4
constexpr uint32_t F_06065622 = 0x06065622u;         // draw the caption of window R4
constexpr uint32_t F_06065F90 = 0x06065F90u;         // status sheet of player R4 at X R5
constexpr sh2_saves SAVES_06064AE4{14, SH2_PR};
constexpr sh2_saves SAVES_06064C58{14, 13, 12, 11, 10, SH2_PR};
constexpr sh2_saves SAVES_060653B4{14, 13, SH2_PR};
constexpr sh2_saves SAVES_060653F0{14, 13, 12, SH2_PR};  // also 06065622
constexpr sh2_saves SAVES_06065510{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_060656D4{14, 13, 12, 11, 10, 9, 8, SH2_PR};

// Main-character graphics: the immediate loader and the streaming pair.
constexpr sh2_saves SAVES_06062D58{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // a push chain: one entry per save
constexpr sh2_saves SAVES_06062F68{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // a push chain: one entry per save
constexpr sh2_saves SAVES_0606327A{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // 0606327A sets R3 and pushes nothing

// Status panels: their numbers and value box, the panel task and its gauges, the panel layout.
constexpr uint32_t F_06091CF0 = 0x06091CF0u;  // R0 = bits 47..16 of R4 x R5 (16.16 product)
constexpr uint32_t F_06091CFA = 0x06091CFAu;  // R0 = bits 63..32 of R4 x R5
constexpr uint32_t F_060646FA = 0x060646FAu;  // panel R4: value R5 in large digits, right end R6, Y R7
constexpr uint32_t F_060647BC = 0x060647BCu;  // the same in small digits
constexpr uint32_t F_06064868 = 0x06064868u;  // panel R4: the value box, right end R5, Y R6
constexpr uint32_t F_06064274 = 0x06064274u;  // panel R4: the gauges, their numbers and the value box
constexpr uint32_t F_06063C48 = 0x06063C48u;  // panel R4: start a glide to X R5, Y R6, scale R7
constexpr uint32_t F_06063C90 = 0x06063C90u;  // panel R4: one frame of its glide
constexpr uint32_t PANEL_X = 0x06095BB4u;     // s16 x 9: panel places, X
constexpr uint32_t PANEL_Y = 0x06095BC6u;     // s16 x 9: panel places, Y
constexpr sh2_saves SAVES_060646FA{14, 13, 12, 11, SH2_PR};         // also 060647BC
constexpr sh2_saves SAVES_06064868{14, 13, 12, 11, 10, 9, SH2_PR};  // and a 40-byte frame
constexpr sh2_saves SAVES_06063E60{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_06064274{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and a 48-byte frame
constexpr sh2_saves SAVES_06063D12{14, 13, 12, 11, 10, 9, SH2_PR};

// Pause status sheet and the collision box display.
constexpr uint32_t F_0606616C = 0x0606616Cu;  // number R5 in R6 digits right to left through record R4
constexpr sh2_saves SAVES_06065F90{14, 13, 12, 11, SH2_PR};  // and a 60-byte draw record
constexpr sh2_saves SAVES_0606616C{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0606860C{14, 13, 12,
                                   11, 10, SH2_PR};  // and the 16-byte corner array (also 06068834)
// Objects and character kinds A and B: the large object and its steps by +263.
constexpr uint32_t F_0607B5EA = 0x0607B5EAu;    // handler of a large object
constexpr uint32_t F_0606D782 = 0x0606D782u;    // boxes of the animation frame into the box lists
constexpr uint32_t F_06078A10 = 0x06078A10u;    // large-object step 0: standing
constexpr uint32_t F_06078A4E = 0x06078A4Eu;    // step 1: free flight
constexpr uint32_t F_06078AF2 = 0x06078AF2u;    // step 2: free flight with a lifetime
constexpr uint32_t F_06078BF2 = 0x06078BF2u;    // step 4: shot with a trail
constexpr uint32_t F_06078E44 = 0x06078E44u;    // step 5: homing shot
constexpr uint32_t F_060791C2 = 0x060791C2u;    // step 6: delayed appearance
constexpr uint32_t F_06079254 = 0x06079254u;    // step 7: aimed shot
constexpr uint32_t F_060794E4 = 0x060794E4u;    // step 8: bomb
constexpr uint32_t F_06079A20 = 0x06079A20u;    // step 10: falling shot
constexpr uint32_t F_06079BC4 = 0x06079BC4u;    // step 19: shrinking shot
constexpr uint32_t F_06079E00 = 0x06079E00u;    // step 20: rider on its owner
constexpr uint32_t F_0607A0FA = 0x0607A0FAu;    // step 22: shot without a floor test
constexpr uint32_t F_0607A28C = 0x0607A28Cu;    // step 35: turning shot
constexpr uint32_t F_0607A44E = 0x0607A44Eu;    // step 43: energy ball
constexpr uint32_t F_0607A87E = 0x0607A87Eu;    // step 44: fountain of arcs
constexpr uint32_t F_0607AB1A = 0x0607AB1Au;    // step 45: returning weapon
constexpr uint32_t F_0607AFAC = 0x0607AFACu;    // step 51: plain shot
constexpr uint32_t F_0607B0A6 = 0x0607B0A6u;    // step 52: homing shot
constexpr uint32_t F_060780CA = 0x060780CAu;    // spawners: effect object of set 87, plain copy
constexpr uint32_t F_060781D0 = 0x060781D0u;    // effect object of the owner's sprite, plain copy
constexpr uint32_t F_060782CC = 0x060782CCu;    // large object of the owner's sprite
constexpr uint32_t F_06078568 = 0x06078568u;    // a piece at rest
constexpr uint32_t F_060787A4 = 0x060787A4u;    // a piece in a random direction
constexpr uint32_t F_060773EE = 0x060773EEu;    // handler of a number popup
constexpr uint32_t LARGE_PARAMS = 0x0609428Cu;  // the parameter record of every large object
// Character kinds: GAME.BIN's own addresses of the kinds' routines and callees.
constexpr uint32_t F_0606C4EC = 0x0606C4ECu;  // action setter: action 9, mode 23, timer from the points
constexpr sh2_saves SAVES_06084A8C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and three stack words
constexpr uint32_t F_0606ECF2 = 0x0606ECF2u;  // a random opponent of actor R4, or 0
constexpr uint32_t F_0606EA28 = 0x0606EA28u;  // the nearest opponent of actor R4, or 0
constexpr uint32_t F_0606EBFC = 0x0606EBFCu;  // the nearest of the three player slots to actor R4, or 0
constexpr uint32_t F_0606C70E = 0x0606C70Eu;  // common computer input toward the target of control R4
constexpr uint32_t F_0606C8B4 = 0x0606C8B4u;  // computer input toward the target of control R4, second form
constexpr uint32_t F_0606CA68 = 0x0606CA68u;  // computer input toward the target of control R4, third form
constexpr uint32_t F_0606CBF8 = 0x0606CBF8u;  // common guard reaction of control R4
constexpr uint32_t F_0606EF58 = 0x0606EF58u;  // success roll of actor R4
constexpr uint32_t F_0606EEFE = 0x0606EEFEu;  // face the target R5: the simulated pad of actor R4
constexpr uint32_t F_060857DC = 0x060857DCu;  // third kind: the decision of its control task, a push chain
constexpr sh2_saves SAVES_0608569C{14, 13, 12, SH2_PR};  // a push chain to 060856A6
constexpr sh2_saves SAVES_060857DC{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};  // a push chain to 060857EA; two stack longwords
constexpr uint32_t F_06083A2C = 0x06083A2Cu;  // second kind: the decision of its control task, a push chain
constexpr sh2_saves SAVES_06083938{14, 13, SH2_PR};
constexpr uint32_t F_0607DBEE = 0x0607DBEEu;  // handler of a beam carrier (one upright beam)
constexpr sh2_saves SAVES_060885C6{14, 13,     12,
                                   11, SH2_PR, SH2_MACL};  // and the sine and cosine as stack words
constexpr uint32_t F_06089434 = 0x06089434u;               // fourth kind: the decision of its control task
constexpr sh2_saves SAVES_06089434{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr uint32_t F_0606C612 = 0x0606C612u;  // clear the speeds and accelerations of actor R4
constexpr sh2_saves SAVES_06089998{
    14, SH2_PR};  // a push chain to 0608999A  // a push chain to 06083940; also 06083A2C's as 060857DC
// The sixth kind's own routines.
constexpr uint32_t F_0608D234 = 0x0608D234u;  // sixth kind: the decision of its control task

// The background layer job on the slave CPU: its queueing and the cell writer of the map streaming.
constexpr uint32_t F_06091774 = 0x06091774u;        // the background layer job (runs on the slave CPU)
constexpr uint32_t BG_CURRENT_LAYER = 0x06095360u;  // u32: the layer record the cell writer uses
constexpr uint32_t BG_LAYER_A = 0x06095300u;  // the two 48-byte layer records (two 20-byte strips at +8, +28)
constexpr uint32_t BG_LAYER_B = 0x06095330u;
constexpr uint32_t BG_SELECT =
    0x06095305u;  // u8: bit 0 the register pass's layer, bit 1 the line table's (set: A)
constexpr uint32_t F_06091A54 = 0x06091A54u;     // stream one strip R4 from row R5 (changes R8 to R14)
constexpr uint32_t F_06091B38 = 0x06091B38u;     // write cell R6 at column R4, row R5
constexpr sh2_saves SAVES_06091A04{SH2_PR};      // also 06091A54
constexpr uint32_t F_06091A04 = 0x06091A04u;     // the streaming driver of the job
constexpr uint32_t F_06091C20 = 0x06091C20u;     // the depth at which size R4 is seen at size R5
constexpr uint32_t PROJ = 0x060946F0u;           // s16 F, P2, P4, P6, P8, PA, PC at +0 to +12
constexpr uint32_t BG_LINE_TABLE = 0x06094700u;  // 224 lines of {X scroll, Y scroll, X zoom step}
constexpr uint32_t BG_LINE_VRAM = 0x25E7B000u;   // where the line table goes each frame
constexpr sh2_saves SAVES_06091774{14, 13, 12, 11, 10, 9, 8, SH2_PR};

// Stage tasks and display objects: the handlers of the selection window, the level-up popup and the
// two column effects (the timed column's push chain), and the window's scale pulse.
constexpr uint32_t F_06076F0C = 0x06076F0Cu;   // handler of the selection window
constexpr uint32_t F_060776F8 = 0x060776F8u;   // handler of the level-up popup
constexpr uint32_t F_0607794C = 0x0607794Cu;   // handler of the timed column: pushes R14, R14 = R4
constexpr uint32_t F_06077950 = 0x06077950u;   // the timed column, R14 pushed: pushes R13
constexpr uint32_t F_06077952 = 0x06077952u;   // R14, R13 pushed: pushes R12
constexpr uint32_t F_06077954 = 0x06077954u;   // R14 to R12 pushed: pushes R11
constexpr uint32_t F_06077956 = 0x06077956u;   // R14 to R11 pushed: pushes PR and MACL, the body
constexpr uint32_t F_06077D06 = 0x06077D06u;   // handler of the countdown column
constexpr uint32_t F_0606EFDA = 0x0606EFDAu;   // scale pulse of stretch block R4, amplitude R5, step R6
constexpr uint32_t SHARED_MENU = 0x06093180u;  // the entry table of the shared selection list
// Stage overlays: GAME.BIN's services that the stages call, their per-kind routines and the resource
// directory the stage entries read.
constexpr uint32_t F_060609EE = 0x060609EEu;  // load sprite characters R4, stage table R5, 256 colours R6
constexpr uint32_t F_06060A58 = 0x06060A58u;  // background container R4, screen data R5, third image R6
constexpr uint32_t F_06060EA2 = 0x06060EA2u;  // screen set-up from screen data R4, values R5, R6, R7
constexpr uint32_t F_06062568 = 0x06062568u;  // R0 = 0 when the stage may run its checks
constexpr uint32_t F_0606261A = 0x0606261Au;  // frame the camera on the flagged actors of record R4
constexpr uint32_t F_060624B0 = 0x060624B0u;  // R0 = 0 when the fixed actor slots stand idle
constexpr uint32_t F_060625CC = 0x060625CCu;  // re-mark the actors listed in record R4
constexpr uint32_t F_060626F0 = 0x060626F0u;  // apply the camera window of record R4
constexpr uint32_t F_060627D0 = 0x060627D0u;  // six stat bytes of block R4 = R5
constexpr uint32_t F_06062810 = 0x06062810u;  // turn actor R4 to face X R5
constexpr uint32_t F_06062BC4 = 0x06062BC4u;  // spawn the missing cast at X R4, depth R5
constexpr uint32_t F_06062D58 = 0x06062D58u;  // load the characters of mask R5 from R4
constexpr uint32_t F_0606CEA6 = 0x0606CEA6u;  // read the pad of actor R4
constexpr uint32_t F_0606CF74 = 0x0606CF74u;  // decay the carried speeds of actor R4
constexpr uint32_t F_0606D044 = 0x0606D044u;  // keep actor R4 inside the horizontal bounds
constexpr uint32_t F_0606F0E8 = 0x0606F0E8u;  // stats of actor R4 from its player's character record
constexpr uint32_t F_0606F474 = 0x0606F474u;  // stats of actor R4 from its parameter block
constexpr uint32_t F_0607EEA4 = 0x0607EEA4u;  // kind set-ups (parameter block, scale)
constexpr uint32_t F_060801E8 = 0x060801E8u;  // kind command recognisers
constexpr uint32_t F_06080720 = 0x06080720u;  // kind check routine
constexpr uint32_t F_0608077A = 0x0608077Au;  // kind motion routine
constexpr uint32_t F_06080808 = 0x06080808u;  // kind per-frame routine
constexpr uint32_t F_06080FA0 = 0x06080FA0u;
constexpr uint32_t F_06081302 = 0x06081302u;  // action setter: action 225
constexpr uint32_t F_06082E24 = 0x06082E24u;
constexpr uint32_t F_06083760 = 0x06083760u;
constexpr uint32_t F_060837CA = 0x060837CAu;
constexpr uint32_t F_06083898 = 0x06083898u;
constexpr uint32_t F_0608403C = 0x0608403Cu;
constexpr uint32_t F_06084D88 = 0x06084D88u;
constexpr uint32_t F_0608552C = 0x0608552Cu;
constexpr uint32_t F_06085592 = 0x06085592u;
constexpr uint32_t F_0608562A = 0x0608562Au;
constexpr uint32_t F_06085E10 = 0x06085E10u;
constexpr uint32_t F_0608883C = 0x0608883Cu;
constexpr uint32_t F_0608911C = 0x0608911Cu;
constexpr uint32_t F_06089186 = 0x06089186u;
constexpr uint32_t F_060892C0 = 0x060892C0u;
constexpr uint32_t F_060898B8 = 0x060898B8u;
constexpr uint32_t F_06089D50 = 0x06089D50u;
constexpr uint32_t F_0608A0FE = 0x0608A0FEu;
constexpr uint32_t F_0608A170 = 0x0608A170u;
constexpr uint32_t F_0608A1B6 = 0x0608A1B6u;
constexpr uint32_t F_0608A8E4 = 0x0608A8E4u;
constexpr uint32_t F_0608C618 = 0x0608C618u;
constexpr uint32_t F_0608CF10 = 0x0608CF10u;
constexpr uint32_t F_0608CF8C = 0x0608CF8Cu;
constexpr uint32_t F_0608D0C0 = 0x0608D0C0u;
constexpr uint32_t F_0608D824 = 0x0608D824u;
constexpr uint32_t F_0608FF78 = 0x0608FF78u;
constexpr uint32_t F_0609075A = 0x0609075Au;
constexpr uint32_t F_06090812 = 0x06090812u;
constexpr uint32_t F_0609095C = 0x0609095Cu;

// Stage overlays (second area): the GAME routines its entry, actor routine and hook call.

// The third stage part's event commands.
constexpr uint32_t F_0606EFB8 = 0x0606EFB8u;  // R0 low byte non-zero: actor R4's animation has ended

// Stage overlays (third area, second kind): the landing and the release record's handler.
constexpr uint32_t F_0606ACC0 = 0x0606ACC0u;  // landing of actor R4: on the floor, action 26, motion mode 2
constexpr uint32_t F_0607E040 = 0x0607E040u;  // handler of the charged move's release record

// The second stage part's event routine.
constexpr uint32_t F_06062F68 = 0x06062F68u;  // start the character loads of mask R6 to R5; R0 = files
// Stage overlay ST021: the services its event scenes call.
constexpr uint32_t F_0606327A =
    0x0606327Au;  // register the character data the streamed load R4, mask R5 read
constexpr uint32_t F_06064BAA = 0x06064BAAu;  // replace the message queue with message R4
constexpr uint32_t F_06064BD6 = 0x06064BD6u;  // current message R4 with companion value R5
// Objects of ST021's fourth fighter kind.
constexpr uint32_t F_0607BA42 = 0x0607BA42u;  // handler of a thrown object (action 66, motion mode 6)
// ST021's fighter kind D: its burst and placed-object modes.
constexpr uint32_t F_0606C528 = 0x0606C528u;  // action setter: action 5 (motion mode 24)
constexpr uint32_t F_0607C524 = 0x0607C524u;  // handler of the placed object (action 70, motion mode 20)

// Used by the stage overlay ST031.BIN.
constexpr uint32_t COLOUR_DATA =
    0x060956B4u;                              // record whose u32 +12 is the loaded colour data (32-byte rows)
constexpr uint32_t F_0606FDA0 = 0x0606FDA0u;  // draws the two points of the effect request R4 as a beam
// Used by the second half of the stage overlay ST032.BIN.
constexpr uint32_t F_0606C582 = 0x0606C582u;  // action setter: action 52
// Stage overlay ST061: the loaders of its entry.
constexpr uint32_t F_06060B7A = 0x06060B7Au;     // background container R4, screen file R5 (to 0x060F0000)
constexpr uint32_t F_06060E5C = 0x06060E5Cu;     // screen set-up from screen data R4, values R5, R6, R7
constexpr uint32_t BOX_REQUEST = 0x0609793Cu;    // box_request handed to F_0606E0E0
constexpr uint32_t ST061_A_SLOT8 = 0x06092C8Cu;  // command table of ST061's kind A, slot 8
constexpr uint32_t ST061_A_SLOT9 = 0x06092CA4u;  // command table of ST061's kind A, slot 9
constexpr uint32_t ST061_B_SLOT8 = 0x06092E1Eu;  // command table of ST061's kind B, slot 8
constexpr uint32_t ST061_B_SLOT9 = 0x06092E42u;  // command table of ST061's kind B, slot 9

// Used by the stage overlay ST03VS.BIN.
constexpr uint32_t F_06081174 = 0x06081174u;  // action setter: action 218 in motion mode 27
// Stage overlay ST062: the palette loader of its entry and the side byte its second scene hands on.
constexpr uint32_t F_06060B1C = 0x06060B1Cu;  // palette container R4, map file R5 (to 0x060F0000), bank R6
constexpr uint32_t SIDE_TABLE = 0x060943F0u;  // s8 +1: the side given to a stage's allied actor

// ST031.BIN's own kinds: the air attack setter and the knock-back reactions they hand on to.
constexpr uint32_t F_0606B5B4 = 0x0606B5B4u;  // knock-back from the hit strength: action 100, mode 9
constexpr uint32_t F_0606B69C = 0x0606B69Cu;  // knock-back from the hit strength: action 100, mode 9
constexpr uint32_t F_0606B786 = 0x0606B786u;  // fixed knock-back: action 99, mode 9
constexpr uint32_t F_0606B7E8 = 0x0606B7E8u;  // fixed knock-back: action 99, mode 9
constexpr uint32_t F_0606B826 = 0x0606B826u;  // knock-back: action 111, mode 9
constexpr uint32_t F_0606B908 = 0x0606B908u;  // knock-back: action 111, mode 9
constexpr uint32_t F_0606B9F0 = 0x0606B9F0u;  // knock-back: action 111, mode 10
constexpr uint32_t F_0606BA8C = 0x0606BA8Cu;  // knock-back: action 111, mode 10
constexpr uint32_t F_0606BC82 = 0x0606BC82u;  // knock-back: action 115, mode 12
constexpr uint32_t F_0606BCC8 = 0x0606BCC8u;  // knock-back: action 102, mode 9
constexpr uint32_t F_0606BD60 = 0x0606BD60u;  // knock-back: action 113, mode 9
constexpr uint32_t F_0606BE0A = 0x0606BE0Au;  // knock-back: action 103, mode 9
constexpr uint32_t F_0606BE90 = 0x0606BE90u;  // knock-back: action 104, mode 9
// Used by ST043.BIN's type A fighter: the handler of the object its column move drops from above.
constexpr uint32_t F_0607BEC6 = 0x0607BEC6u;  // handler of a 320-byte falling object
// ST043.BIN's escorts.
constexpr uint32_t ESCORT_SPRITES = 0x060956E4u;  // u32 x 3: pattern table, animation table, box table
constexpr uint32_t F_0606B4B4 = 0x0606B4B4u;      // accelerations of actor R4 from its weight
constexpr uint32_t F_0606E338 = 0x0606E338u;      // single box R5 of actor R4 into box list 2
constexpr uint32_t F_0606E4F8 = 0x0606E4F8u;      // single box R5 of actor R4 into box list 1

// Named by the shared bodies of guest/common.
constexpr uint32_t PARAMS_0609358C = 0x0609358Cu;  // GAME.BIN data: a character kind's parameter block
constexpr uint32_t PARAMS_06093F4C = 0x06093F4Cu;  // GAME.BIN data: another kind's parameter block
constexpr uint32_t PARAMS_06093BCC = 0x06093BCCu;  // GAME.BIN data: the third area's kind's parameter block
constexpr uint32_t PARAMS_0609388C = 0x0609388Cu;  // GAME.BIN data: a character kind's parameter block

// The character kind of ST013.BIN's set-up routine 0609AA4C, which other stages hold at other addresses.
constexpr uint32_t PARAMS_0609370C = 0x0609370Cu;  // GAME.BIN data: that kind's parameter block

// Kind E of ST031.BIN, whose set-up routine 0609959C other stages hold at other addresses.
constexpr uint32_t PARAMS_06093C0C = 0x06093C0Cu;  // GAME.BIN data: that kind's parameter block

// ST032.BIN's set-ups of its sixth and seventh kinds and of two further types, which other stages hold
// at other addresses.
constexpr uint32_t PARAMS_0609418C = 0x0609418Cu;  // GAME.BIN data: a further type's parameter block
constexpr uint32_t PARAMS_060941CC = 0x060941CCu;  // GAME.BIN data: another further type's parameter block
constexpr uint32_t PARAMS_0609420C = 0x0609420Cu;  // GAME.BIN data: the sixth kind's parameter block
constexpr uint32_t PARAMS_0609424C = 0x0609424Cu;  // GAME.BIN data: the seventh kind's parameter block

// The fighter kind of ST051.BIN's set-up routine 06099CCC, which other stages hold at other addresses.
constexpr uint32_t PARAMS_0609394C = 0x0609394Cu;  // GAME.BIN data: that kind's parameter block

// Fighter kind D of ST021.BIN, whose set-up routine 060A220C another stage holds.
constexpr uint32_t PARAMS_060937CC = 0x060937CCu;  // GAME.BIN data: that kind's parameter block
constexpr uint32_t KIND_E_SLOT8 = 0x06092F4Au;     // GAME.BIN data: kind E's recogniser slot 8 table
constexpr uint32_t KIND_E_SLOT9 = 0x06092F68u;     // GAME.BIN data: kind E's recogniser slot 9 table

// ST021.BIN's second kind, whose set-up and reaction step another stage's kind holds.
constexpr uint32_t PARAMS_06093ECC = 0x06093ECCu;  // GAME.BIN data: that kind's parameter block
constexpr uint32_t PARAMS_0609374C = 0x0609374Cu;  // GAME.BIN data: a kind's parameter block
constexpr uint32_t PARAMS_0609364C = 0x0609364Cu;  // GAME.BIN data: a kind's parameter block (scale 1.5)
constexpr uint32_t PARAMS_06093C4C = 0x06093C4Cu;  // GAME.BIN data: the flying type's parameter block

// ST031.BIN's first and second own kinds, whose set-ups, recognisers, reaction step, attack tail and
// leap mode other stages hold at other addresses, and the GAME.BIN services they reach.
constexpr uint32_t PARAMS_0609354C = 0x0609354Cu;  // GAME.BIN data: the first kind's parameter block
constexpr uint32_t PARAMS_060935CC = 0x060935CCu;  // GAME.BIN data: the second kind's parameter block

// ST05VS.BIN's kind B parameter-block setter, held by later stages at the same code.
constexpr uint32_t PARAMS_0609404C = 0x0609404Cu;  // GAME.BIN data: kind B's parameter block

// Fighter kind P of ST05VS.BIN, whose set-up routine 0609A034 other stages hold at other addresses.
constexpr uint32_t PARAMS_0609390C = 0x0609390Cu;  // GAME.BIN data: that kind's parameter block
constexpr uint32_t KIND_A_SLOT10 = 0x06092CBCu;    // GAME.BIN data: kind A's recogniser slot 10 table
constexpr uint32_t KIND_A_SLOT11 = 0x06092CD4u;    // GAME.BIN data: kind A's recogniser slot 11 table
constexpr uint32_t KIND_A_SLOT8 = 0x06092CECu;     // GAME.BIN data: kind A's recogniser slot 8 table
constexpr uint32_t KIND_A_SLOT12 = 0x06092E96u;    // GAME.BIN data: kind A's recogniser slot 12 table
constexpr uint32_t KIND_A_SLOT13 = 0x06092EAEu;    // GAME.BIN data: kind A's recogniser slot 13 table
constexpr uint32_t CAMERA_X = 0x06097880u;         // s32 camera_record +388: the camera X
constexpr uint32_t CMD_SLOT15_2D2E = 0x06092D2Eu;  // GAME.BIN data: command table of slot 15
constexpr uint32_t CMD_SLOT14_2D3A = 0x06092D3Au;  // GAME.BIN data: command table of slot 14
constexpr uint32_t EFFECT_LOOK =
    0x060956C4u;  // GAME.BIN data: 3 u32, the objects' pattern, animation, box tables
constexpr uint32_t EFFECT_LOOK_06095634 =
    0x06095634u;  // GAME.BIN data: 3 u32, another effect look (the same three tables)
constexpr uint32_t PARAMS_060938CC = 0x060938CCu;  // GAME.BIN data: a kind's parameter block
constexpr uint32_t PARAMS_06093E4C = 0x06093E4Cu;  // GAME.BIN data: kind C's parameter block
constexpr uint32_t PARAMS_06093A8C = 0x06093A8Cu;  // GAME.BIN data: the walkers' parameter blocks, 1 to 5
constexpr uint32_t PARAMS_06093ACC = 0x06093ACCu;
constexpr uint32_t PARAMS_06093B0C = 0x06093B0Cu;
constexpr uint32_t PARAMS_06093B4C = 0x06093B4Cu;
constexpr uint32_t PARAMS_06093B8C = 0x06093B8Cu;

// ST091.BIN's routines that other stages hold with the same code (guest/common/stage_st091.cpp).
constexpr uint32_t PARAMS_0609414C = 0x0609414Cu;  // GAME.BIN data: ST091.BIN's kind B's parameter block
constexpr uint32_t PARAMS_060939CC = 0x060939CCu;  // GAME.BIN data: that kind's parameter block
constexpr uint32_t SPRITES = 0x06095694u;          // GAME.BIN: the effect sprites' +56, animation table, +100
constexpr uint32_t TYPE70_CHARS = 0x06094608u;     // GAME.BIN data: s16 type 70's character word
constexpr uint32_t TYPE71_CHARS = 0x0609460Cu;     // GAME.BIN data: s16 type 71's character word
constexpr uint32_t CMD_A_SLOT8 = 0x06092C50u;      // GAME.BIN data: kind A's command tables, slot 8
constexpr uint32_t CMD_A_SLOT11 = 0x06092CFEu;     // slot 11
constexpr uint32_t CMD_A_SLOT12 = 0x06092D52u;     // slot 12
constexpr uint32_t CMD_A_SLOT13 = 0x06092D82u;     // slot 13 (GAME.BIN's slot-6 table)
constexpr uint32_t SLOT8 = 0x06092D9Au;            // GAME.BIN data: the command table of slot 8
constexpr uint32_t PARAMS_0609400C =
    0x0609400Cu;  // GAME.BIN data: ST242.BIN's shapeshifter's parameter block

// ST171.BIN's set-up of a kind, which other stages hold at other addresses.
constexpr uint32_t PARAMS_0609408C = 0x0609408Cu;  // GAME.BIN data: that kind's parameter block
constexpr uint32_t CMD_SLOT8 = 0x06092C38u;        // GAME.BIN data: character C's command tables

constexpr uint32_t KIND60_DISPLAY = 0x060945C2u;  // s16 GAME.BIN data: the display word of kind 60
constexpr uint32_t KIND61_DISPLAY = 0x060945C6u;  // s16 GAME.BIN data: the display word of kind 61

// Named by the routines of guest/st011.
constexpr uint32_t CAMERA_418 = 0x0609789Eu;    // u16 camera_record +418
constexpr uint32_t CAMERA_LIMIT = 0x0609788Cu;  // s32 camera_record +400

// Named by the routines of guest/st012.
constexpr uint32_t RIGHT_EDGE = 0x06097898u;   // s32: camera_record +412, the right screen edge
constexpr uint32_t SPAWN_LEVEL = 0x06095B72u;  // u8: spawn request +6, the next actor's level
constexpr uint32_t SPAWN_TASK = 0x06095B74u;   // u16: spawn request +8, its stage sub-task

// Named by the routines of guest/st021.
constexpr uint32_t KIND_B_COLOUR = 0x060945D0u;  // GAME.BIN data: s16 colour words of kind B's type-64 change
constexpr uint32_t CMD_F_SLOT12 = 0x06092EEAu;   // GAME.BIN data: fighter kind C's command table, slot 12
constexpr uint32_t CMD_F_SLOT13 = 0x06092F02u;   // slot 13

// Named by the routines of guest/st031.
constexpr uint32_t PARAMS_FLYER = 0x0609368Cu;       // GAME.BIN data: the flying kind's parameter block
constexpr uint32_t PARAMS_STATIONARY = 0x060936CCu;  // GAME.BIN data: the stationary kind's parameter block

// Named by the routines of guest/st032.
constexpr uint32_t PARAMS_A = 0x0609378Cu;        // character A's actor_params block in GAME.BIN's data
constexpr uint32_t KIND33_COLOURS = 0x060944FEu;  // s16 the first palette position of kind 33
constexpr uint32_t COLOURS_65 = 0x06095780u;      // u32 the colour source of resource entry 65
constexpr uint32_t COLOURS_66 = 0x06095790u;      // u32 the colour source of resource entry 66
constexpr uint32_t PARAMS_D = 0x0609360Cu;        // the fourth kind's actor_params block in GAME.BIN's data
constexpr uint32_t SHOT_PARAMS = 0x06093270u;     // GAME.BIN data: the second character's projectile record

// Named by the routines of guest/st03vs.
constexpr uint32_t PLACEMENT = 0x0609430Cu;  // GAME.BIN data handed to the system tasks

// Named by the routines of guest/st042.
constexpr uint32_t EFFECT_SET_ANIMS = 0x06095698u;  // GAME.BIN: their animation table
constexpr uint32_t EFFECT_SET_BASE = 0x0609569Cu;   // GAME.BIN: their +100

// Named by the routines of guest/st043.
constexpr uint32_t LINE_SHOT_HANDLER = 0x0607BC38u;  // GAME.BIN's handler of the straight shot
constexpr uint32_t ESCORT_PARAMS =
    0x06093D4Cu;  // GAME.BIN data: the first escort's parameter block (64 apart)
constexpr uint32_t SLOT10_TABLE = 0x06092EC6u;
constexpr uint32_t SLOT11_TABLE = 0x06092ED8u;
constexpr uint32_t SLOT12_TABLE = 0x06092F1Au;
constexpr uint32_t SLOT13_TABLE = 0x06092F32u;
constexpr uint32_t TYPEB_PARAMS = 0x06093A4Cu;  // GAME.BIN's parameter block of the second fighter kind

// Named by the routines of guest/st052.
constexpr uint32_t KIND1_FILE = 0x06092A54u;  // u32 in GAME.BIN: the name of actor kind 1's data file

// Named by the routines of guest/st082.
constexpr uint32_t EXTRA_NAME_PTR = 0x06092B10u;  // GAME.BIN: the name of resource 19's file
constexpr uint32_t KIND19_SLOTS = 0x06094438u;    // GAME.BIN: s16 at +0, +4, +8: kind 19's directory slots

// Named by the routines of guest/st091.
// The rider kind's parameter block (below the image).
constexpr uint32_t RIDER_PARAMS = 0x0609398Cu;

// Named by the routines of guest/st103.
constexpr uint32_t DIR_ENTRY_38 = 0x060955C4u;  // GAME.BIN data: directory entries 38 and 39 (16 bytes each)
constexpr uint32_t FILE_B_NAME = 0x06092B8Cu;   // GAME.BIN data: u32 -> scene 3's second file's name
constexpr uint32_t FILE_B_DIRS =
    0x060945EAu;  // GAME.BIN data: s16 at +0, +4, +8, that file's directory entries

// Named by the routines of guest/st193.
// GAME.BIN data: the display words of the kinds the caster fighter and its linked part become.
constexpr uint32_t KIND72_CHARS = 0x06094616u;
constexpr uint32_t KIND73_CHARS = 0x0609461Au;

// Named by the routines of guest/st242.
constexpr uint32_t PARAMS_060940CC = 0x060940CCu;  // GAME.BIN data: kind B's parameter block

// Named by the routines of guest/st252.
constexpr uint32_t KIND_B_PARAMS = 0x06093F0Cu;  // actor_params of fighter kind B, in GAME.BIN's data

// Named by the routines of guest/st282.
constexpr uint32_t F_0606C15E = 0x0606C15Eu;  // GAME.BIN: action setter, action 107 (R4 = the actor)
}  // namespace game
