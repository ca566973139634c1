// Field offsets of the records the story-mode code works on, by name: the task record of the kernel's
// task table, the actor record, the object record (the effect, large and placed objects, which carry
// the actor's sub-records at the same offsets), the camera record and the control record of a
// computer-controlled actor. Byte offsets from the record's first byte; each comment gives the width
// (u8, s8, u16, s16, u32, s32) and the meaning. Positions and speeds are 16.16 fixed point, scales
// 8.8 (0x100 = 1.0); the height axis grows downward. Written `rd32(a + act::X)`.
#pragma once
#include <stdint.h>

// task_record: one 128-byte record of the kernel's task table; a task is a run of them, and the first
// record of the run holds the header.
namespace tsk {
constexpr uint32_t SIZE = 128;   // bytes per record
constexpr uint32_t RUN = 0;      // u16 run length in records; 0 = free
constexpr uint32_t STATE = 2;    // u16 task state; 0 when the task is created
constexpr uint32_t HANDLER = 4;  // u32 handler the task runner calls once per frame with R4 = the run
constexpr uint32_t DATA = 8;     // the task's own data begins here (a followed record, a done byte)
}  // namespace tsk

// actor_record: 440 bytes, a run of four task records whose handler is the stage's actor routine.
namespace act {
constexpr uint32_t SIZE = 440;
constexpr uint32_t RUN = tsk::RUN;          // u16 run length (4); 0 once the actor is freed
constexpr uint32_t STATE = tsk::STATE;      // u16 task state: 0 not started, 1 running, 2+ ending
constexpr uint32_t HANDLER = tsk::HANDLER;  // u32 the stage's actor routine
constexpr uint32_t DRAW = 16;               // 60 bytes: the kernel object record of the sprite
constexpr uint32_t PATTERN = 24;            // u16 pattern number drawn (draw record +8)
constexpr uint32_t SCREEN_X = 28;           // s16 screen X of the sprite (draw record +12)
constexpr uint32_t SCREEN_Y = 30;           // s16 screen Y of the sprite (draw record +14)
constexpr uint32_t FLIP = 36;               // u16 flip bits, bit 4 horizontal (draw record +20)
constexpr uint32_t DRAW_WORD = 50;          // u16 draw word (draw record +34), = COLOUR each frame
constexpr uint32_t PATTERN_TABLE = 56;      // u32 pattern table (draw record +40)
// animation_block (+76, 24 bytes)
constexpr uint32_t ANIM = 76;         // u32 animation table of the kind (animation_block +0)
constexpr uint32_t FRAME_X = 80;      // s16 X offset of the current animation frame's picture
constexpr uint32_t FRAME_Y = 82;      // s16 height offset of the current animation frame's picture
constexpr uint32_t FRAME_TIMER = 84;  // s16 frames the current frame has been shown; -1 after a reset
constexpr uint32_t ACTION = 86;       // u8 action number, also the animation number (16 = standing)
constexpr uint32_t FRAME = 87;        // u8 current animation frame
constexpr uint32_t ANIM_END = 88;     // u8 animation-end flag: the action's animation has played out
constexpr uint32_t LAST_FRAME = 89;   // u8 last-frame flag (also the hold flag of the frame)
constexpr uint32_t FRAME_HIT = 90;    // s8 frame flag: the frame starts a new attack
constexpr uint32_t FRAME_BOX = 91;    // u8 frame box index (the frame's pattern number)
constexpr uint32_t FRAME_LEN = 92;    // u8 length of the current frame; 255 = a waiting frame
constexpr uint32_t FRAME_FLIP = 93;   // u8 frame flip bits: bit 0 mirrors X, bit 1 the height
constexpr uint32_t FRAME_DX = 96;     // s8 whole-pixel X displacement of the frame
constexpr uint32_t FRAME_DY = 97;     // s8 whole-pixel height displacement of the frame
constexpr uint32_t FRAME_CHECK = 98;  // s8 check flags of the frame, merged into CHECKS per tick
// box_block (+100, 17 bytes): the current frame's boxes and the copy of its attack header
constexpr uint32_t BOXES = 100;       // u32 frame box table of the current animation
constexpr uint32_t ATK_POWER = 104;   // s16 current attack: power (damage, experience)
constexpr uint32_t ATK_STUN = 106;    // s16 current attack: stun power
constexpr uint32_t BOX_PAT = 108;     // u8 pattern number of the current frame
constexpr uint32_t ATK_REACT = 109;   // u8 current attack: reaction code for the victim
constexpr uint32_t ATK_EFFECT = 110;  // u8 current attack: hit-effect kind
constexpr uint32_t ATK_PAUSE = 111;   // u8 current attack: contact pause
constexpr uint32_t ATK_CHIP = 112;    // u8 current attack: chip flag
constexpr uint32_t ATK_KNOCK = 113;   // u8 current attack: knock-back factor
constexpr uint32_t ATK_CLASS = 114;   // s8 current attack: class passed to the damage scaling
constexpr uint32_t BOX_MASK = 116;    // u8 box group mask: the frame's box flags are masked with it
// position_block (+120, 70 bytes)
constexpr uint32_t POS = 120;            // the position_block
constexpr uint32_t FLOOR = 120;          // s32 floor level, the height of the floor under the actor
constexpr uint32_t X = 124;              // s32 X, horizontal position
constexpr uint32_t HEIGHT = 128;         // s32 height, growing downward (on the floor at FLOOR)
constexpr uint32_t DEPTH = 132;          // s32 depth across the playfield
constexpr uint32_t VX = 136;             // s32 X speed, along the facing
constexpr uint32_t VHEIGHT = 140;        // s32 height speed; positive moves down
constexpr uint32_t VDEPTH = 144;         // s32 depth speed
constexpr uint32_t AX = 148;             // s32 X acceleration
constexpr uint32_t AHEIGHT = 152;        // s32 height acceleration (gravity)
constexpr uint32_t MOTION_WORD = 156;    // s32 motion-mode scratch: a target depth, a frame counter
constexpr uint32_t COLOUR = 160;         // s16 current colour number (copied into the sprite)
constexpr uint32_t BASE_COLOUR = 162;    // s16 base colour number: the palette at colour 0x400 + value
constexpr uint32_t SCALE = 164;          // s16 depth scale, 8.8; copied into effects spawned at the actor
constexpr uint32_t SCALE_X = 166;        // s16 X scale in effect, 8.8
constexpr uint32_t SCALE_Y = 168;        // s16 height scale in effect, 8.8
constexpr uint32_t STRETCH_X = 170;      // s16 width stretch factor, 8.8
constexpr uint32_t STRETCH_Y = 172;      // s16 height stretch factor, 8.8
constexpr uint32_t DEPTH_BIAS = 174;     // s16 depth-key bias (the draw-order bias of the sprite)
constexpr uint32_t STRETCH_PHASE = 178;  // u16 angle of the squash effect
constexpr uint32_t MODE_TIMER = 180;     // s16 countdown or selector of the current motion mode
constexpr uint32_t SUBSTEP = 184;        // s16 sub-step accumulator: +32 per tick, carried over frames
constexpr uint32_t KIND = 186;           // u8 kind (the type byte: the kind's first directory slot)
constexpr uint32_t FACING = 187;         // u8 facing: 0 towards larger X, non-zero towards smaller X
constexpr uint32_t NUDGE_X = 188;        // s8 one-frame X pixel offset, cleared by the placement
constexpr uint32_t NUDGE_Y = 189;        // s8 one-frame height pixel offset, cleared by the placement
// the rest
constexpr uint32_t STATUS_OBJ = 196;     // u32 status-effect object attached to the actor
constexpr uint32_t HITTER = 204;         // u32 the record that dealt the last hit
constexpr uint32_t PARAMS = 208;         // u32 the kind's actor_params block
constexpr uint32_t CARRY = 212;          // s32 carried speed in world X, run down toward 0
constexpr uint32_t CARRY2 = 220;         // s32 second carried speed (push-back in X)
constexpr uint32_t CONTACT = 228;        // u32 contact word: one bit per actor exchanging hits
constexpr uint32_t EXP = 232;            // u32 experience
constexpr uint32_t TICKS = 236;          // s16 tick counter 0-1023, +1 per sub-step
constexpr uint32_t PAUSE = 238;          // s16 contact pause counter
constexpr uint32_t INPUT_DELAY = 240;    // s16 input delay: new buttons are held back while above 1
constexpr uint32_t POINTS = 242;         // s16 points A (hit points; negative = beaten)
constexpr uint32_t POINTS_MAX = 244;     // s16 maximum of POINTS
constexpr uint32_t GAUGE = 246;          // s16 gauge points
constexpr uint32_t GAUGE_MAX = 248;      // s16 maximum of GAUGE
constexpr uint32_t STUN = 250;           // s16 points C (stun points)
constexpr uint32_t STUN_MAX = 252;       // s16 maximum of STUN
constexpr uint32_t SCORE = 254;          // s16 score, the count shown in the panel's value box
constexpr uint32_t RESPONSE = 256;       // u16 six 2-bit responses to the classes of damage
constexpr uint32_t SLOT = 258;           // u8 actor slot: index in the actor table
constexpr uint32_t BIT = 259;            // u8 the actor's bit number in other actors' contact words
constexpr uint32_t CAMERA_MARK = 260;    // u8 non-zero: kept on screen and framed by the camera
constexpr uint32_t SAVED_SIDE = 261;     // u8 collision side the passes compare; 255 = no contact
constexpr uint32_t SIDE = 262;           // u8 side (team); 255 = belongs to no side
constexpr uint32_t MOTION = 263;         // u8 motion mode
constexpr uint32_t PAD = 264;            // u8 number of the controlling pad; 255 = none
constexpr uint32_t LEVEL = 265;          // u8 level
constexpr uint32_t STATS = 266;          // u8 x 6 the stats (attack, defence, ... the roll stat +271)
constexpr uint32_t SPEED = 270;          // u8 speed stat (one of STATS): sets the sub-step rate
constexpr uint32_t CROUCH = 272;         // u8 crouch flag (stance): idle returns to action 18
constexpr uint32_t CHECKS = 273;         // u8 check flags of the kind's per-frame checks
constexpr uint32_t RERUN = 274;          // u8 re-run flag: run the checks again at once
constexpr uint32_t REACTION = 275;       // u8 pending reaction code; 0 = none
constexpr uint32_t STRENGTH = 276;       // u8 hit strength: frames to count down, or knock-back
constexpr uint32_t KNOCK_TIME = 277;     // u8 knock-back time (shake amplitude)
constexpr uint32_t AIR_JUMPS = 278;      // u8 further jumps the actor may start in the air
constexpr uint32_t LIMITS = 279;         // u8 bound flags: bit 7 stage limits, bit 6 screen edges
constexpr uint32_t BOUNDS_OFF = 280;     // u8 non-zero: the bounds step leaves the actor alone
constexpr uint32_t PRESSES = 281;        // u8 action byte 1 (press counter); cleared by the reset
constexpr uint32_t PHASE = 282;          // u8 action byte 2 (phase byte); cleared by the reset
constexpr uint32_t HITS = 283;           // u8 consecutive-hit count
constexpr uint32_t CONTACTS = 284;       // u8 contact flags since the action began
constexpr uint32_t CPU_PHASE = 285;      // u8 1 while a computer-played actor enters or retreats
constexpr uint32_t PANEL = 286;          // u8 status panel number: slot + 1, 0 = none
constexpr uint32_t COMMANDS = 288;       // 32 x 4 bytes: command slot n at +288 + 4n (step, frames, done)
constexpr uint32_t PAD_RECORD = 416;     // 8 bytes: copy of the controlling pad's record
constexpr uint32_t HELD = 418;           // u16 buttons held
constexpr uint32_t PRESSED = 420;        // u16 buttons newly pressed this frame
constexpr uint32_t CHANGED = 422;        // u16 buttons changed (the third pad word)
constexpr uint32_t EVENT = 426;          // s16 event halfword of the stage scripts
constexpr uint32_t LATCH_PRESSED = 428;  // s16 newly pressed buttons held back by the input delay
constexpr uint32_t LATCH_CHANGED = 430;  // s16 changed buttons held back by the input delay
constexpr uint32_t PART2 = 432;          // u32 second part record; 0 = none
constexpr uint32_t PART3 = 436;          // u32 third part record; 0 = none
static_assert(PART3 + 4 <= SIZE && SIZE <= 4 * tsk::SIZE,
              "the actor's fields lie in its run of four records");
}  // namespace act

// The object record: the effect object (212 bytes) and the larger objects (320 bytes) of the task
// table, and the placed objects; they carry the actor's draw record, animation, box and position
// blocks at the actor's offsets, and the larger ones its state fields (+196 on) as well.
namespace obj {
constexpr uint32_t RUN = tsk::RUN;          // u16 run length in records; 0 = free
constexpr uint32_t STATE = tsk::STATE;      // u16 0 set-up, 1 running, 2 last frame, 3 free now
constexpr uint32_t HANDLER = tsk::HANDLER;  // u32 the handler
constexpr uint32_t PARENT = 8;              // u32 parent or owner record (spawn request +0)
constexpr uint32_t LINK = 12;               // u32 cleared at allocation; a child task or a table
constexpr uint32_t DRAW = 16;               // 60 bytes: the kernel object record handed to the drawers
constexpr uint32_t DRAW_JOB = 18;           // u16 draw-job selector (draw record +2)
constexpr uint32_t PATTERN = 24;            // s16 pattern number in the pattern table (draw record +8)
constexpr uint32_t SCREEN_X = 28;           // s16 screen X of the sprite (draw record +12)
constexpr uint32_t SCREEN_Y = 30;           // s16 screen Y of the sprite (draw record +14)
constexpr uint32_t DRAW_SCALE_X = 32;       // s16 drawn X scale after perspective (draw record +16)
constexpr uint32_t DRAW_SCALE_Y = 34;       // s16 drawn Y scale after perspective (draw record +18)
constexpr uint32_t FLIP = 36;               // u16 flip bits, bit 4 horizontal (draw record +20)
constexpr uint32_t ANGLE = 38;              // u16 rotation angle, 1024 per turn (draw record +22)
constexpr uint32_t PRIORITY = 44;           // s16 draw priority (draw record +28)
constexpr uint32_t DRAW_WORD = 50;          // u16 draw word (draw record +34), = COLOUR each frame
constexpr uint32_t PATTERN_BASE = 52;       // u32 pattern base (draw record +36)
constexpr uint32_t PATTERN_TABLE = 56;      // u32 pattern table (draw record +40)
constexpr uint32_t ANIM = act::ANIM;        // u32 animation table (animation_block +0)
constexpr uint32_t FRAME_X = act::FRAME_X;  // s16 current frame's X offset
constexpr uint32_t FRAME_Y = act::FRAME_Y;  // s16 current frame's Y offset
constexpr uint32_t FRAME_TIMER = act::FRAME_TIMER;  // u16 ticks inside the frame; 0xFFFF at set-up
constexpr uint32_t ANIMATION = act::ACTION;         // u8 animation number (spawn request +52)
constexpr uint32_t FRAME = act::FRAME;              // u8 frame number
constexpr uint32_t ANIM_END = act::ANIM_END;        // u8 animation-finished flag
constexpr uint32_t LAST_FRAME = act::LAST_FRAME;    // u8 last-frame flag
constexpr uint32_t FRAME_PATTERN = act::FRAME_BOX;  // u8 current frame's pattern number
constexpr uint32_t FRAME_LEN = act::FRAME_LEN;      // u8 current frame's length; 8 at set-up
constexpr uint32_t FRAME_FLIP = act::FRAME_FLIP;    // u8 current frame's flip bits (bits 0-1)
constexpr uint32_t BOXES = act::BOXES;              // u32 box table (box_block +0)
// the box words and bytes: the attack header the object's boxes hand on, as the actor's
constexpr uint32_t ATK_POWER = act::ATK_POWER;      // s16 power (damage, experience)
constexpr uint32_t ATK_STUN = act::ATK_STUN;        // s16 stun power
constexpr uint32_t BOX_PATTERN = 108;               // u8 pattern number of the current frame (box_block)
constexpr uint32_t ATK_REACT = act::ATK_REACT;      // u8 reaction code for the one hit
constexpr uint32_t ATK_EFFECT = act::ATK_EFFECT;    // u8 hit-effect kind
constexpr uint32_t ATK_PAUSE = act::ATK_PAUSE;      // u8 contact pause
constexpr uint32_t ATK_CHIP = act::ATK_CHIP;        // u8 chip flag
constexpr uint32_t ATK_KNOCK = act::ATK_KNOCK;      // u8 knock-back factor, compared with STRENGTH
constexpr uint32_t ATK_CLASS = act::ATK_CLASS;      // s8 class (the status kind of some boxes)
constexpr uint32_t BOX_MASK = act::BOX_MASK;        // u8 list mask of the boxes
constexpr uint32_t POS = act::POS;                  // the position_block (motion block)
constexpr uint32_t FLOOR = act::FLOOR;              // s32 floor height
constexpr uint32_t X = act::X;                      // s32 X
constexpr uint32_t HEIGHT = act::HEIGHT;            // s32 height, growing downward
constexpr uint32_t DEPTH = act::DEPTH;              // s32 depth
constexpr uint32_t VX = act::VX;                    // s32 X velocity (or offset from the parent)
constexpr uint32_t VHEIGHT = act::VHEIGHT;          // s32 height velocity
constexpr uint32_t VDEPTH = act::VDEPTH;            // s32 depth velocity
constexpr uint32_t AX = act::AX;                    // s32 X acceleration (or a target point)
constexpr uint32_t AHEIGHT = act::AHEIGHT;          // s32 height acceleration
constexpr uint32_t ADEPTH = act::MOTION_WORD;       // s32 depth acceleration (or a bounce count)
constexpr uint32_t COLOUR = act::COLOUR;            // s16 draw word copied to DRAW_WORD
constexpr uint32_t BASE_COLOUR = act::BASE_COLOUR;  // s16 copy of COLOUR taken at set-up
constexpr uint32_t SCALE = act::SCALE;              // s16 overall scale, 8.8
constexpr uint32_t SCALE_X = act::SCALE_X;          // s16 effective X scale, STRETCH_X x SCALE / 256
constexpr uint32_t SCALE_Y = act::SCALE_Y;          // s16 effective Y scale, STRETCH_Y x SCALE / 256
constexpr uint32_t STRETCH_X = act::STRETCH_X;      // s16 base X scale, 0x100 at allocation
constexpr uint32_t STRETCH_Y = act::STRETCH_Y;      // s16 base Y scale, 0x100 at allocation
constexpr uint32_t DEPTH_BIAS = act::DEPTH_BIAS;    // s16 priority base (spawn request +46)
constexpr uint32_t HEADING = 176;                   // s16 angle of the steps that turn
constexpr uint32_t COUNTER = act::MODE_TIMER;       // s16 counter or angle of the behaviour (+48)
constexpr uint32_t LIFE = 182;                      // s16 lifetime in frames (spawn request +40)
constexpr uint32_t KIND = act::KIND;                // u8 draw kind: 3 = pattern in the VRAM slot pool
constexpr uint32_t FACING = act::FACING;            // u8 facing: non-zero = mirrored
constexpr uint32_t NUDGE_X = act::NUDGE_X;          // s8 one-frame X offset of the placement
constexpr uint32_t NUDGE_Y = act::NUDGE_Y;          // s8 one-frame Y offset of the placement
constexpr uint32_t BEHAVIOUR = 196;                 // u8 behaviour selector (the state block's first byte)
constexpr uint32_t STATE_BLOCK = 196;               // 90 bytes: the state block of the larger objects
constexpr uint32_t PARAMS = act::PARAMS;            // u32 parameter block
constexpr uint32_t CONTACT = act::CONTACT;          // u32 hit flags
constexpr uint32_t HOLD = act::PAUSE;               // s16 hold counter
constexpr uint32_t POINTS = act::POINTS;            // s16 points
constexpr uint32_t BIT = act::BIT;                  // u8 the owner's bit number, copied to children
constexpr uint32_t SAVED_SIDE = act::SAVED_SIDE;    // u8 side given by the creator
constexpr uint32_t SIDE = act::SIDE;                // u8 side, copied from SAVED_SIDE at set-up
constexpr uint32_t STEP = act::MOTION;              // u8 step selector (the actor's motion-mode byte)
constexpr uint32_t STATS = act::STATS;              // u8 x 6 stat bytes, copied to child tasks
constexpr uint32_t REACTION = act::REACTION;        // u8 reaction byte of the collision pass
constexpr uint32_t STRENGTH = act::STRENGTH;        // u8 compared by the steps with ATK_KNOCK
constexpr uint32_t CONTACTS = act::CONTACTS;        // u8 contact flags of the collision pass
}  // namespace obj

// camera_record: the story-mode camera, owned by the camera task.
namespace cam {
constexpr uint32_t COUNT = 0;      // u8 camera points registered in this frame
constexpr uint32_t POINT_X = 4;    // s32 x 32: X of point i at +4 + 4i
constexpr uint32_t POINT_H = 132;  // s32 x 32: height of point i at +132 + 4i
constexpr uint32_t POINT_Z = 260;  // s32 x 32: depth of point i at +260 + 4i
constexpr uint32_t X = 388;        // s32 camera X
constexpr uint32_t HEIGHT = 392;   // s32 camera height
constexpr uint32_t DEPTH = 396;    // s32 camera depth
constexpr uint32_t LIMIT_L = 400;  // s32 left stage limit
constexpr uint32_t LIMIT_R = 404;  // s32 right stage limit
constexpr uint32_t EDGE_L = 408;   // s32 world X of the left edge of the visible screen
constexpr uint32_t EDGE_R = 412;   // s32 world X of the right edge (both widened in the wide view)
static_assert(POINT_H == POINT_X + 4 * 32 && POINT_Z == POINT_H + 4 * 32 && X == POINT_Z + 4 * 32,
              "three lists of 32 points, then the camera's own position");
}  // namespace cam

// control_record: the task of a computer-controlled actor (a run of task records), and the record the
// common computer-control steps take.
namespace ctl {
constexpr uint32_t RUN = tsk::RUN;          // u16 run length
constexpr uint32_t STATE = tsk::STATE;      // u16 state: 0 waiting, 16 running, 48 and 49 ending
constexpr uint32_t HANDLER = tsk::HANDLER;  // u32 handler
constexpr uint32_t ACTOR = 8;               // u32 the controlled actor
constexpr uint32_t TARGET = 12;             // u32 target actor (a random opponent); 0 = none
constexpr uint32_t OPPONENT = 16;           // u32 nearest opponent, watched by the guard reaction
constexpr uint32_t RETARGET = 24;           // s16 countdown in frames to the next random target
constexpr uint32_t GUARD = 26;              // s16 guard timer, owned by the guard reaction
}  // namespace ctl
