// The Vulkan backend: the sprite, compose and present passes of docs/video.md over the same GLSL as
// the OpenGL backend (compiled to SPIR-V at build time), plus the HD atlas, the HD stage layers and
// the movie picture that only this backend has. One frame is in flight at a time: begin_frame waits
// for the previous one, so the host-visible memories can be written directly.
#define VK_NO_PROTOTYPES
#include <vulkan/vulkan.h>

#include <pthread.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

#include "compose_frag.h"
#include "compose_ranked_frag.h"
#include "compose_one_frag.h"
#include "layers_ranked_frag.h"
#include "layers_frag.h"
#include "present_frag.h"
#include "quad_console_frag.h"
#include "quad_frag.h"
#include "quad_vert.h"
#include "screen_plain_vert.h"
#include "screen_vert.h"
#include "platform/sdlx/sdlx.h"
#include "video/vulkan/vk_backend.h"

namespace {

#define VK_GLOBAL_FUNCS(X)                                                                                   \
    X(vkCreateInstance)                                                                                      \
    X(vkEnumerateInstanceLayerProperties)                                                                    \
    X(vkEnumerateInstanceExtensionProperties)

#define VK_INSTANCE_FUNCS(X)                                                                                 \
    X(vkDestroyInstance)                                                                                     \
    X(vkEnumeratePhysicalDevices)                                                                            \
    X(vkGetPhysicalDeviceProperties)                                                                         \
    X(vkGetPhysicalDeviceFeatures)                                                                           \
    X(vkGetPhysicalDeviceQueueFamilyProperties)                                                              \
    X(vkGetPhysicalDeviceMemoryProperties)                                                                   \
    X(vkGetPhysicalDeviceSurfaceSupportKHR)                                                                  \
    X(vkGetPhysicalDeviceSurfaceCapabilitiesKHR)                                                             \
    X(vkGetPhysicalDeviceSurfaceFormatsKHR)                                                                  \
    X(vkGetPhysicalDeviceSurfacePresentModesKHR)                                                             \
    X(vkEnumerateDeviceExtensionProperties)                                                                  \
    X(vkGetPhysicalDeviceProperties2)                                                                        \
    X(vkDestroySurfaceKHR)                                                                                   \
    X(vkCreateDevice)                                                                                        \
    X(vkGetDeviceProcAddr)

#define VK_DEVICE_FUNCS(X)                                                                                   \
    X(vkDestroyDevice)                                                                                       \
    X(vkGetDeviceQueue)                                                                                      \
    X(vkDeviceWaitIdle)                                                                                      \
    X(vkQueueSubmit)                                                                                         \
    X(vkQueueWaitIdle)                                                                                       \
    X(vkCreateSwapchainKHR)                                                                                  \
    X(vkDestroySwapchainKHR)                                                                                 \
    X(vkGetSwapchainImagesKHR)                                                                               \
    X(vkAcquireNextImageKHR)                                                                                 \
    X(vkQueuePresentKHR)                                                                                     \
    X(vkCreateBuffer)                                                                                        \
    X(vkDestroyBuffer)                                                                                       \
    X(vkGetBufferMemoryRequirements)                                                                         \
    X(vkBindBufferMemory)                                                                                    \
    X(vkCreateImage)                                                                                         \
    X(vkDestroyImage)                                                                                        \
    X(vkGetImageMemoryRequirements)                                                                          \
    X(vkBindImageMemory)                                                                                     \
    X(vkCreateImageView)                                                                                     \
    X(vkDestroyImageView)                                                                                    \
    X(vkAllocateMemory)                                                                                      \
    X(vkFreeMemory)                                                                                          \
    X(vkMapMemory)                                                                                           \
    X(vkCreateSampler)                                                                                       \
    X(vkDestroySampler)                                                                                      \
    X(vkCreateRenderPass)                                                                                    \
    X(vkDestroyRenderPass)                                                                                   \
    X(vkCreateFramebuffer)                                                                                   \
    X(vkDestroyFramebuffer)                                                                                  \
    X(vkCreateShaderModule)                                                                                  \
    X(vkDestroyShaderModule)                                                                                 \
    X(vkCreateDescriptorSetLayout)                                                                           \
    X(vkDestroyDescriptorSetLayout)                                                                          \
    X(vkCreateDescriptorPool)                                                                                \
    X(vkDestroyDescriptorPool)                                                                               \
    X(vkAllocateDescriptorSets)                                                                              \
    X(vkUpdateDescriptorSets)                                                                                \
    X(vkCreatePipelineLayout)                                                                                \
    X(vkDestroyPipelineLayout)                                                                               \
    X(vkCreateGraphicsPipelines)                                                                             \
    X(vkDestroyPipeline)                                                                                     \
    X(vkCreateCommandPool)                                                                                   \
    X(vkDestroyCommandPool)                                                                                  \
    X(vkAllocateCommandBuffers)                                                                              \
    X(vkBeginCommandBuffer)                                                                                  \
    X(vkEndCommandBuffer)                                                                                    \
    X(vkResetCommandBuffer)                                                                                  \
    X(vkCreateFence)                                                                                         \
    X(vkDestroyFence)                                                                                        \
    X(vkWaitForFences)                                                                                       \
    X(vkResetFences)                                                                                         \
    X(vkCreateSemaphore)                                                                                     \
    X(vkDestroySemaphore)                                                                                    \
    X(vkCmdBeginRenderPass)                                                                                  \
    X(vkCmdEndRenderPass)                                                                                    \
    X(vkCmdBindPipeline)                                                                                     \
    X(vkCmdBindDescriptorSets)                                                                               \
    X(vkCmdPushConstants)                                                                                    \
    X(vkCmdSetViewport)                                                                                      \
    X(vkCmdSetScissor)                                                                                       \
    X(vkCmdDraw)                                                                                             \
    X(vkCmdBindVertexBuffers)                                                                                \
    X(vkCmdPipelineBarrier)                                                                                  \
    X(vkCmdCopyBufferToImage)                                                                                \
    X(vkCmdCopyImageToBuffer)                                                                                \
    X(vkCmdClearColorImage)

#define X(name) PFN_##name name;
VK_GLOBAL_FUNCS(X)
VK_INSTANCE_FUNCS(X)
VK_DEVICE_FUNCS(X)
#undef X
PFN_vkGetInstanceProcAddr vkGetInstanceProcAddr;
PFN_vkCreateDebugUtilsMessengerEXT vkCreateDebugUtilsMessengerEXT;
PFN_vkDestroyDebugUtilsMessengerEXT vkDestroyDebugUtilsMessengerEXT;
PFN_vkGetMemoryHostPointerPropertiesEXT vkGetMemoryHostPointerPropertiesEXT;

constexpr uint32_t ATLAS_SIZE = 2048;
constexpr VkDeviceSize STAGING_SIZE = 16u << 20;
constexpr int HD_ENTRIES = 16384;   // four words each
constexpr int HD_PALETTE = 524288;  // words
constexpr int HD_TILE_MAP = 65536;  // words
constexpr int HD_UPLOADS = 1024;    // records per frame
constexpr int MAX_SWAP = 8;

struct buffer {
    VkBuffer buf;
    VkDeviceMemory mem;
    void *map;
    VkDeviceSize size;
};

struct image {
    VkImage img;
    VkDeviceMemory mem;
    VkImageView view;
    int w, h, layers;
};

struct vk_state {
    sdlx_window *win;
    VkInstance inst;
    VkDebugUtilsMessengerEXT messenger;
    VkSurfaceKHR surface;
    VkPhysicalDevice phys;
    VkPhysicalDeviceMemoryProperties memprops;
    uint32_t max_layers, max_dim;
    VkDevice dev;
    uint32_t family;
    VkQueue queue;
    VkCommandPool pool;
    VkCommandBuffer cmd, cmd_once;
    VkFence fence;  // the frame in flight
    int in_flight;  // the fence will be signalled by a submitted frame
    int recording;
    VkSemaphore sem_acquire;
    VkSemaphore sem_done[MAX_SWAP];

    // Swap chain.
    VkSwapchainKHR swap;
    VkFormat swap_format;
    VkExtent2D swap_extent;
    uint32_t swap_count;
    VkImage swap_img[MAX_SWAP];
    VkImageView swap_view[MAX_SWAP];
    VkFramebuffer swap_fb[MAX_SWAP];
    VkPresentModeKHR present_mode;
    int vsync, swap_dirty, swaps_made;
    int made_w, made_h;  // the drawable size the swap chain was made for
    int acquired;        // an image was acquired this frame
    uint32_t image_index;
    int pending_present;  // submitted but not yet shown

    // The window framebuffer (a CPU device under X11): the present pass draws into win_img, copied into
    // win_buf in the same command buffer, and present shows the window's surface (copying win_buf's
    // rows into it unless win_buf is its memory). The swap chain stays made beside it (vk_info, and the
    // fall-back). win_fb: 1 on, 0 off, -1 failed for good.
    int win_fb;
    VkFormat win_format;  // the surface's byte order
    image win_img;
    buffer win_buf;
    VkRenderPass rp_window;
    VkFramebuffer fb_window;
    VkPipeline pipe_window;
    int win_drawn;  // this frame's present pass drew into win_img
    // win_buf is the window framebuffer's own memory, imported (VK_EXT_external_memory_host on a CPU
    // device), when win_host is set: the frame's copy then writes the window's rows itself.
    void *win_host;
    int win_pitch;            // bytes between win_buf's rows
    VkDeviceSize host_align;  // the import's alignment; 0: no import
    int win_made;             // window images made since init
    int win_shown;            // frames shown through the window framebuffer since init

    // Passes.
    VkRenderPass rp_sprites, rp_compose, rp_layers, rp_present;
    VkDescriptorSetLayout dsl_sprites, dsl_compose, dsl_present;
    VkPipelineLayout pl_sprites, pl_compose, pl_present;
    VkPipeline pipe_sprites, pipe_compose, pipe_layers, pipe_present;
    // The compose and layer pipelines for ranked layers (GFX_CONSOLE_COMPOSE), and the sprite
    // pipeline for frames without HD draws.
    VkPipeline pipe_compose_ranked, pipe_layers_ranked, pipe_sprites_console;
    // The sprite and compose pipelines are made per scale.
    VkShaderModule mod_quad_vert, mod_quad_frag, mod_compose_vert, mod_compose_frag, mod_compose_ranked_frag;
    VkShaderModule mod_quad_console_frag, mod_layers_ranked_frag, mod_compose_one_frag, mod_layers_frag;
    // The console sprite pipelines by variant key (GFX_QV_*), made when a frame first needs one at this
    // scale. A key whose pipeline failed draws with pipe_sprites_console (the general key).
    VkPipeline pipe_var[GFX_QV_HD];
    uint8_t var_failed[GFX_QV_HD];
    bool independent_blend;  // the device has it (enabled)
    gfx_quad_run *runs;
    int compose_scale;
    int sprites_hd_drawn;  // the sprite layer holds HD art (some quad of its last build had an HD slot)
    // The layer and compose pipelines, ranked or general, made for one frame state (and, compose, one
    // scale), the least recently used one made again when the cache is full. A state is made for only
    // when a frame repeats the one before (last_key), so passing states cost no pipeline each.
    struct variant {
        gfx_compose_key key;
        int ranked;
        int scale;  // 0: the layer pipeline
        VkPipeline pipe;
        unsigned used;
    } variants[64];
    unsigned variant_clock;
    int variants_failed;  // one could not be made: the general pipelines from then on
    gfx_compose_key last_key;
    int state_frames;  // compose passes drawn with pipelines made for their state (tests)
    VkDescriptorPool dpool;
    VkDescriptorSet ds_sprites, ds_compose, ds_present, ds_movie;
    VkSampler nearest, linear;

    // Memories.
    buffer vram1, vram2, cram, params, quads, readback;
    int *quad_first;
    uint8_t cram_copy[GFX_ZFX2_CRAM_SIZE];
    uint32_t sprite_cram_offset;

    // Targets.
    image sprites, composite, layers;  // layers: console-resolution layer pixels (RGBA32UI)
    image sprites_hd;                  // the sprite pass's HD colours (RGBA8, beside sprites)
    image sprites_depth;               // the sprite pass's depth (D32: draws front to back, docs/video.md 4)
    VkFramebuffer fb_sprites, fb_composite, fb_layers;
    // The benchmarks' reference pass: a target of the composite's size and the present shader on it.
    image ref;
    VkFramebuffer fb_ref;
    VkPipeline pipe_ref;
    gfx_view view;
    int tw, th;
    int composed;

    // HD atlas and its mirrors.
    image atlas;
    buffer staging[2];
    int staging_next;
    buffer hd_entries, hd_palette, hd_tiles;
    // What of the HD sprite path each atlas entry takes (HD_PATH_GLYPHS, HD_PATH_PALETTE), kept with
    // the entries' mirror, and how many entries the sprite shaders' binding holds (0: the stand-in).
    uint8_t hd_ent_paths[HD_ENTRIES];
    int hd_ents_bound;
    uint32_t hd_uploaded, hd_skipped;
    uint32_t hd_tile_layers;  // bit L: the tile map replaces characters of layer L
    // What the HD bindings show while there is no atlas or no stage layer.
    image dummy_array, dummy_rgba, dummy_index;
    buffer dummy_words;

    // HD stage layers.
    image bg_rgba, bg_index;
    int bg_held;

    // Movie picture.
    image movie;
    buffer movie_staging;
    uint32_t movie_id;
    int movie_have, movie_show;
    int movie_free;  // released during a frame: freed once that frame has finished
    uint32_t movie_uploads;

    // Validation messages, written through gfx_log by debug_messages.
    int validation;
    gfx_msg_queue msgs;

    int loader;  // the Vulkan loader library is loaded (unloaded at shutdown)
    int lost;    // the device was lost: frames are skipped and operations fail
};
vk_state g;
int g_vsync_wanted = 1;
}  // namespace
int vk_test_no_window_surface, vk_test_no_host_import, vk_test_no_hd_notes;
namespace {

// The form (the ranked word of a job and a cache slot) of an HD sprite pipeline made for a quad variant
// key; 0 and 1 are the general and ranked layer and compose pipelines.
constexpr int FORM_HD_SPRITES = 2;
// An HD sprite pipeline's key holds, above the quad variant key, what of the HD path its run's quads
// take: the shader's specialisation constant 2 cuts the rest (a software rasteriser pays for a path in
// every pixel, taken or not: the glyph and palette paths are most of a plain HD image's cost).
constexpr uint32_t HD_PATH_GLYPHS = 1;   // an image of a glyph or a line of text
constexpr uint32_t HD_PATH_PALETTE = 2;  // an image with a reference palette
constexpr uint32_t HD_PATH_CONSOLE = 4;  // a quad of console art (the run was merged with HD ones)
constexpr uint32_t HD_PATH_ALL = 7;
constexpr int HD_PATH_SHIFT = 10;

// The pipelines for frame states are made by a worker thread, off the frame's critical path: a frame
// asks for one (state, ranked, scale) and draws with the general pipelines; a later begin_frame,
// after the previous frame's fence, puts what the worker has made into the cache. A pipeline being
// made is not in the cache, so the cache never lets go of one still being built.
enum { BUILD_FREE, BUILD_QUEUED, BUILD_BUSY, BUILD_MADE, BUILD_FAILED };
struct build_job {
    gfx_compose_key key;
    int ranked, scale, state;
    VkPipeline pipe;
    unsigned asked;  // when it was asked for: the newest is made first
};
struct builder {
    pthread_mutex_t mx;
    pthread_cond_t cv;    // a job queued, or quit
    pthread_cond_t done;  // a job finished
    pthread_t thread;
    int running, quit;
    unsigned clock;
    build_job jobs[8];
};
builder g_build = {
    PTHREAD_MUTEX_INITIALIZER, PTHREAD_COND_INITIALIZER, PTHREAD_COND_INITIALIZER, {}, 0, 0, 0, {}};
void start_builder();
void stop_builder();
void take_builds();
// The validation layer may report from the worker thread too.
pthread_mutex_t g_msgs_mx = PTHREAD_MUTEX_INITIALIZER;

VKAPI_ATTR VkBool32 VKAPI_CALL on_debug(VkDebugUtilsMessageSeverityFlagBitsEXT,
                                        VkDebugUtilsMessageTypeFlagsEXT,
                                        const VkDebugUtilsMessengerCallbackDataEXT *data, void *) {
    pthread_mutex_lock(&g_msgs_mx);
    gfx_msgs_add(&g.msgs, data ? data->pMessage : nullptr);
    pthread_mutex_unlock(&g_msgs_mx);
    return VK_FALSE;
}

bool env_on(const char *name) {
    const char *v = getenv(name);
    return v && *v && strcmp(v, "0") != 0;
}

bool fail(const char *what, VkResult r) {
    gfx_log("Vulkan: %s failed (%d)", what, (int)r);
    return false;
}

// One entry point: the device's own for device functions, else the instance's (the loader's before
// there is an instance). Null after a line naming it.
PFN_vkVoidFunction entry(const char *name, bool device) {
    PFN_vkVoidFunction f = device ? vkGetDeviceProcAddr(g.dev, name) : vkGetInstanceProcAddr(g.inst, name);
    if (!f) gfx_log("Vulkan: the %s lacks %s", device ? "device" : g.inst ? "instance" : "loader", name);
    return f;
}
#define VK_LOAD(name)                                                                                        \
    if (!(name = (PFN_##name)entry(#name, false))) return false;
#define VK_LOAD_DEVICE(name)                                                                                 \
    if (!(name = (PFN_##name)entry(#name, true))) return false;

// ---- Instance and device ----

bool has_layer(const char *name) {
    uint32_t n = 0;
    vkEnumerateInstanceLayerProperties(&n, nullptr);
    VkLayerProperties *p = (VkLayerProperties *)calloc(n ? n : 1, sizeof *p);
    vkEnumerateInstanceLayerProperties(&n, p);
    bool found = false;
    for (uint32_t i = 0; i < n; i++)
        if (!strcmp(p[i].layerName, name)) found = true;
    free(p);
    return found;
}

bool make_instance() {
    if (!sdlx_Vulkan_LoadLibrary(nullptr)) {
        gfx_log("Vulkan: no loader: %s", sdlx_GetError());
        return false;
    }
    g.loader = 1;
    vkGetInstanceProcAddr = (PFN_vkGetInstanceProcAddr)sdlx_Vulkan_GetVkGetInstanceProcAddr();
    if (!vkGetInstanceProcAddr) {
        gfx_log("Vulkan: the loader has no vkGetInstanceProcAddr");
        return false;
    }
    VK_GLOBAL_FUNCS(VK_LOAD)
    uint32_t n_ext = 0;
    const char *const *sdl_ext = sdlx_Vulkan_GetInstanceExtensions(&n_ext);
    if (!sdl_ext) {
        gfx_log("Vulkan: no surface extensions: %s", sdlx_GetError());
        return false;
    }
    const char *ext[20];
    uint32_t ne = 0;
    for (uint32_t i = 0; i < n_ext && ne < 18; i++) ext[ne++] = sdl_ext[i];
    const char *layers[1];
    uint32_t nl = 0;
    g.validation = 0;
    if (env_on("BV_VK_VALIDATION")) {
        if (has_layer("VK_LAYER_KHRONOS_validation")) {
            layers[nl++] = "VK_LAYER_KHRONOS_validation";
            ext[ne++] = VK_EXT_DEBUG_UTILS_EXTENSION_NAME;
            g.validation = 1;
        } else {
            gfx_log("Vulkan: BV_VK_VALIDATION is set but the validation layer is not installed");
        }
    }
    VkApplicationInfo app = {};
    app.sType = VK_STRUCTURE_TYPE_APPLICATION_INFO;
    app.pApplicationName = "brimvale";
    app.apiVersion = VK_API_VERSION_1_1;
    VkInstanceCreateInfo ci = {};
    ci.sType = VK_STRUCTURE_TYPE_INSTANCE_CREATE_INFO;
    ci.pApplicationInfo = &app;
    ci.enabledExtensionCount = ne;
    ci.ppEnabledExtensionNames = ext;
    ci.enabledLayerCount = nl;
    ci.ppEnabledLayerNames = layers;
    VkDebugUtilsMessengerCreateInfoEXT dci = {};
    dci.sType = VK_STRUCTURE_TYPE_DEBUG_UTILS_MESSENGER_CREATE_INFO_EXT;
    dci.messageSeverity =
        VK_DEBUG_UTILS_MESSAGE_SEVERITY_WARNING_BIT_EXT | VK_DEBUG_UTILS_MESSAGE_SEVERITY_ERROR_BIT_EXT;
    dci.messageType = VK_DEBUG_UTILS_MESSAGE_TYPE_GENERAL_BIT_EXT |
                      VK_DEBUG_UTILS_MESSAGE_TYPE_VALIDATION_BIT_EXT |
                      VK_DEBUG_UTILS_MESSAGE_TYPE_PERFORMANCE_BIT_EXT;
    dci.pfnUserCallback = on_debug;
    if (g.validation) ci.pNext = &dci;  // messages of instance creation too
    VkResult r = vkCreateInstance(&ci, nullptr, &g.inst);
    if (r != VK_SUCCESS) return fail("vkCreateInstance", r);
    VK_INSTANCE_FUNCS(VK_LOAD)
    if (g.validation) {
        vkCreateDebugUtilsMessengerEXT = (PFN_vkCreateDebugUtilsMessengerEXT)vkGetInstanceProcAddr(
            g.inst, "vkCreateDebugUtilsMessengerEXT");
        vkDestroyDebugUtilsMessengerEXT = (PFN_vkDestroyDebugUtilsMessengerEXT)vkGetInstanceProcAddr(
            g.inst, "vkDestroyDebugUtilsMessengerEXT");
        if (vkCreateDebugUtilsMessengerEXT)
            vkCreateDebugUtilsMessengerEXT(g.inst, &dci, nullptr, &g.messenger);
    }
    return true;
}

bool make_device() {
    uint32_t n = 0;
    vkEnumeratePhysicalDevices(g.inst, &n, nullptr);
    if (n == 0) {
        gfx_log("Vulkan: no device");
        return false;
    }
    VkPhysicalDevice devs[16];
    if (n > 16) n = 16;
    vkEnumeratePhysicalDevices(g.inst, &n, devs);
    // The first device with a queue that draws and presents to the window; a discrete one wins.
    int best = -1, best_rank = -1;
    uint32_t best_family = 0;
    for (uint32_t d = 0; d < n; d++) {
        uint32_t nf = 0;
        vkGetPhysicalDeviceQueueFamilyProperties(devs[d], &nf, nullptr);
        VkQueueFamilyProperties fam[16];
        if (nf > 16) nf = 16;
        vkGetPhysicalDeviceQueueFamilyProperties(devs[d], &nf, fam);
        for (uint32_t f = 0; f < nf; f++) {
            VkBool32 present = VK_FALSE;
            vkGetPhysicalDeviceSurfaceSupportKHR(devs[d], f, g.surface, &present);
            if (!(fam[f].queueFlags & VK_QUEUE_GRAPHICS_BIT) || !present) continue;
            VkPhysicalDeviceProperties p;
            vkGetPhysicalDeviceProperties(devs[d], &p);
            int rank = p.deviceType == VK_PHYSICAL_DEVICE_TYPE_DISCRETE_GPU     ? 3
                       : p.deviceType == VK_PHYSICAL_DEVICE_TYPE_INTEGRATED_GPU ? 2
                                                                                : 1;
            if (rank > best_rank) best = (int)d, best_rank = rank, best_family = f;
            break;
        }
    }
    if (best < 0) {
        gfx_log("Vulkan: no device draws to this window");
        return false;
    }
    g.phys = devs[best];
    g.family = best_family;
    VkPhysicalDeviceProperties props;
    vkGetPhysicalDeviceProperties(g.phys, &props);
    g.max_layers = props.limits.maxImageArrayLayers;
    g.max_dim = props.limits.maxImageDimension2D;
    vkGetPhysicalDeviceMemoryProperties(g.phys, &g.memprops);
    float prio = 1.0f;
    VkDeviceQueueCreateInfo q = {};
    q.sType = VK_STRUCTURE_TYPE_DEVICE_QUEUE_CREATE_INFO;
    q.queueFamilyIndex = g.family;
    q.queueCount = 1;
    q.pQueuePriorities = &prio;
    const char *ext[2] = {VK_KHR_SWAPCHAIN_EXTENSION_NAME, VK_EXT_EXTERNAL_MEMORY_HOST_EXTENSION_NAME};
    // A CPU device may write into the window framebuffer's memory (import_window_buffer).
    bool host_import = false;
    if (props.deviceType == VK_PHYSICAL_DEVICE_TYPE_CPU) {
        uint32_t ne = 0;
        vkEnumerateDeviceExtensionProperties(g.phys, nullptr, &ne, nullptr);
        VkExtensionProperties *have_ext = (VkExtensionProperties *)calloc(ne ? ne : 1, sizeof *have_ext);
        if (have_ext && vkEnumerateDeviceExtensionProperties(g.phys, nullptr, &ne, have_ext) >= 0)
            for (uint32_t i = 0; i < ne; i++)
                host_import = host_import ||
                              !strcmp(have_ext[i].extensionName, VK_EXT_EXTERNAL_MEMORY_HOST_EXTENSION_NAME);
        free(have_ext);
    }
    VkDeviceCreateInfo ci = {};
    ci.sType = VK_STRUCTURE_TYPE_DEVICE_CREATE_INFO;
    ci.queueCreateInfoCount = 1;
    ci.pQueueCreateInfos = &q;
    ci.enabledExtensionCount = host_import ? 2 : 1;
    ci.ppEnabledExtensionNames = ext;
    // Independent blend lets a console sprite pipeline leave the HD colours unwritten.
    VkPhysicalDeviceFeatures have = {}, want = {};
    vkGetPhysicalDeviceFeatures(g.phys, &have);
    want.independentBlend = have.independentBlend;
    g.independent_blend = have.independentBlend != 0;
    ci.pEnabledFeatures = &want;
    VkResult r = vkCreateDevice(g.phys, &ci, nullptr, &g.dev);
    if (r != VK_SUCCESS) return fail("vkCreateDevice", r);
    VK_DEVICE_FUNCS(VK_LOAD_DEVICE)
    if (host_import) {
        vkGetMemoryHostPointerPropertiesEXT = (PFN_vkGetMemoryHostPointerPropertiesEXT)vkGetDeviceProcAddr(
            g.dev, "vkGetMemoryHostPointerPropertiesEXT");
        VkPhysicalDeviceExternalMemoryHostPropertiesEXT hp = {};
        hp.sType = VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_EXTERNAL_MEMORY_HOST_PROPERTIES_EXT;
        VkPhysicalDeviceProperties2 p2 = {};
        p2.sType = VK_STRUCTURE_TYPE_PHYSICAL_DEVICE_PROPERTIES_2;
        p2.pNext = &hp;
        vkGetPhysicalDeviceProperties2(g.phys, &p2);
        if (vkGetMemoryHostPointerPropertiesEXT) g.host_align = hp.minImportedHostPointerAlignment;
    }
    vkGetDeviceQueue(g.dev, g.family, 0, &g.queue);
    gfx_log("Vulkan: %s", props.deviceName);
    return true;
}

// ---- Memory ----

// A device object made by create from its create-info; VK_NULL_HANDLE when that fails.
template <class Info, class T>
T made(VkResult (*create)(VkDevice, const Info *, const VkAllocationCallbacks *, T *), const Info &ci) {
    T obj = VK_NULL_HANDLE;
    return create(g.dev, &ci, nullptr, &obj) == VK_SUCCESS ? obj : VK_NULL_HANDLE;
}

// A 2D view (an array view for more than one layer) of the colour image img.
VkImageView make_view(VkImage img, VkFormat fmt, uint32_t layers) {
    return made(
        vkCreateImageView,
        VkImageViewCreateInfo{VK_STRUCTURE_TYPE_IMAGE_VIEW_CREATE_INFO,
                              nullptr,
                              0,
                              img,
                              layers > 1 ? VK_IMAGE_VIEW_TYPE_2D_ARRAY : VK_IMAGE_VIEW_TYPE_2D,
                              fmt,
                              {},
                              {fmt == VK_FORMAT_D32_SFLOAT ? (VkImageAspectFlags)VK_IMAGE_ASPECT_DEPTH_BIT
                                                           : (VkImageAspectFlags)VK_IMAGE_ASPECT_COLOR_BIT,
                               0, 1, 0, layers}});
}

// A frame buffer of render pass rp with the one attachment view.
VkFramebuffer make_framebuffer(VkRenderPass rp, VkImageView view, uint32_t w, uint32_t h) {
    return made(vkCreateFramebuffer, VkFramebufferCreateInfo{VK_STRUCTURE_TYPE_FRAMEBUFFER_CREATE_INFO,
                                                             nullptr, 0, rp, 1, &view, w, h, 1});
}

int memory_type(uint32_t bits, VkMemoryPropertyFlags want) {
    for (uint32_t i = 0; i < g.memprops.memoryTypeCount; i++)
        if ((bits & (1u << i)) && (g.memprops.memoryTypes[i].propertyFlags & want) == want) return (int)i;
    return -1;
}

// Memory for an object with these requirements: of the first type with the wanted properties or,
// with any_type, of any type the object can have. False after a line naming what it was for.
bool allocate(const VkMemoryRequirements &req, VkMemoryPropertyFlags want, bool any_type, VkDeviceMemory *mem,
              const char *what) {
    int t = memory_type(req.memoryTypeBits, want);
    if (t < 0 && any_type) t = memory_type(req.memoryTypeBits, 0);
    if (t < 0) {
        gfx_log("Vulkan: no memory of a usable type for %s", what);
        return false;
    }
    VkMemoryAllocateInfo ai = {VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO, nullptr, req.size, (uint32_t)t};
    VkResult r = vkAllocateMemory(g.dev, &ai, nullptr, mem);
    if (r != VK_SUCCESS) {
        gfx_log("Vulkan: vkAllocateMemory for %s failed (%d)", what, (int)r);
        return false;
    }
    return true;
}

void free_buffer(buffer *b) {
    if (b->buf) vkDestroyBuffer(g.dev, b->buf, nullptr);
    if (b->mem) vkFreeMemory(g.dev, b->mem, nullptr);  // unmaps too
    memset(b, 0, sizeof *b);
}

// A host-visible buffer, mapped and zeroed. On failure nothing of it is left behind.
bool make_buffer(buffer *b, VkDeviceSize size, VkBufferUsageFlags usage) {
    memset(b, 0, sizeof *b);
    const VkBufferCreateInfo ci = {
        VK_STRUCTURE_TYPE_BUFFER_CREATE_INFO, nullptr, 0, size, usage, VK_SHARING_MODE_EXCLUSIVE, 0, nullptr};
    VkResult r = vkCreateBuffer(g.dev, &ci, nullptr, &b->buf);
    if (r != VK_SUCCESS) {
        b->buf = VK_NULL_HANDLE;
        return fail("vkCreateBuffer", r);
    }
    VkMemoryRequirements req;
    vkGetBufferMemoryRequirements(g.dev, b->buf, &req);
    if (!allocate(req, VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT, false,
                  &b->mem, "a buffer")) {
        b->mem = VK_NULL_HANDLE;
        free_buffer(b);
        return false;
    }
    r = vkBindBufferMemory(g.dev, b->buf, b->mem, 0);
    if (r == VK_SUCCESS) r = vkMapMemory(g.dev, b->mem, 0, VK_WHOLE_SIZE, 0, &b->map);
    if (r != VK_SUCCESS) {
        free_buffer(b);
        return fail("binding or mapping a buffer", r);
    }
    memset(b->map, 0, (size_t)size);
    b->size = size;
    return true;
}

void free_image(image *im);

// A device-local image with its view. On failure nothing of it is left behind.
bool make_image(image *im, VkFormat fmt, int w, int h, int layers, VkImageUsageFlags usage) {
    memset(im, 0, sizeof *im);
    VkImageCreateInfo ci = {};
    ci.sType = VK_STRUCTURE_TYPE_IMAGE_CREATE_INFO;
    ci.imageType = VK_IMAGE_TYPE_2D;
    ci.format = fmt;
    ci.extent = {(uint32_t)w, (uint32_t)h, 1};
    ci.mipLevels = 1;
    ci.arrayLayers = (uint32_t)layers;
    ci.samples = VK_SAMPLE_COUNT_1_BIT;
    ci.tiling = VK_IMAGE_TILING_OPTIMAL;
    ci.usage = usage;
    ci.sharingMode = VK_SHARING_MODE_EXCLUSIVE;
    ci.initialLayout = VK_IMAGE_LAYOUT_UNDEFINED;
    VkResult r = vkCreateImage(g.dev, &ci, nullptr, &im->img);
    if (r != VK_SUCCESS) {
        im->img = VK_NULL_HANDLE;
        return fail("vkCreateImage", r);
    }
    VkMemoryRequirements req;
    vkGetImageMemoryRequirements(g.dev, im->img, &req);
    if (!allocate(req, VK_MEMORY_PROPERTY_DEVICE_LOCAL_BIT, true, &im->mem, "an image")) {
        im->mem = VK_NULL_HANDLE;
        free_image(im);
        return false;
    }
    r = vkBindImageMemory(g.dev, im->img, im->mem, 0);
    if (r != VK_SUCCESS) {
        free_image(im);
        return fail("vkBindImageMemory", r);
    }
    im->view = make_view(im->img, fmt, (uint32_t)layers);
    if (!im->view) {
        free_image(im);
        return fail("vkCreateImageView", VK_ERROR_INITIALIZATION_FAILED);
    }
    im->w = w, im->h = h, im->layers = layers;
    return true;
}

void free_image(image *im) {
    if (im->view) vkDestroyImageView(g.dev, im->view, nullptr);
    if (im->img) vkDestroyImage(g.dev, im->img, nullptr);
    if (im->mem) vkFreeMemory(g.dev, im->mem, nullptr);
    memset(im, 0, sizeof *im);
}

void barrier(VkCommandBuffer c, VkImage img, uint32_t layers, VkImageLayout from, VkImageLayout to,
             VkAccessFlags src_access, VkAccessFlags dst_access, VkPipelineStageFlags src,
             VkPipelineStageFlags dst) {
    const VkImageMemoryBarrier b = {VK_STRUCTURE_TYPE_IMAGE_MEMORY_BARRIER,
                                    nullptr,
                                    src_access,
                                    dst_access,
                                    from,
                                    to,
                                    VK_QUEUE_FAMILY_IGNORED,
                                    VK_QUEUE_FAMILY_IGNORED,
                                    img,
                                    {VK_IMAGE_ASPECT_COLOR_BIT, 0, 1, 0, layers}};
    vkCmdPipelineBarrier(c, src, dst, 0, 0, nullptr, 0, nullptr, 1, &b);
}

// Sampled image -> transfer destination and back, around a copy into it.
void to_transfer_dst(VkCommandBuffer c, const image &im, bool was_undefined) {
    barrier(c, im.img, (uint32_t)im.layers,
            was_undefined ? VK_IMAGE_LAYOUT_UNDEFINED : VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL,
            VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, was_undefined ? 0 : VK_ACCESS_SHADER_READ_BIT,
            VK_ACCESS_TRANSFER_WRITE_BIT,
            was_undefined ? VK_PIPELINE_STAGE_TOP_OF_PIPE_BIT : VK_PIPELINE_STAGE_FRAGMENT_SHADER_BIT,
            VK_PIPELINE_STAGE_TRANSFER_BIT);
}
void to_sampled(VkCommandBuffer c, const image &im) {
    barrier(c, im.img, (uint32_t)im.layers, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL,
            VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL, VK_ACCESS_TRANSFER_WRITE_BIT, VK_ACCESS_SHADER_READ_BIT,
            VK_PIPELINE_STAGE_TRANSFER_BIT, VK_PIPELINE_STAGE_FRAGMENT_SHADER_BIT);
}

// Notes a lost device once; from then on frames are skipped and operations fail.
void check_lost(VkResult r) {
    if (r != VK_ERROR_DEVICE_LOST || g.lost) return;
    g.lost = 1;
    gfx_log("Vulkan: the device was lost; nothing more is drawn");
}

// Waits for the frame in flight.
void wait_frame() {
    if (g.in_flight) {
        check_lost(vkWaitForFences(g.dev, 1, &g.fence, VK_TRUE, UINT64_MAX));
        g.in_flight = 0;
    }
}

// Starts recording c afresh, for one submission.
void begin_once(VkCommandBuffer c) {
    vkResetCommandBuffer(c, 0);
    const VkCommandBufferBeginInfo bi = {VK_STRUCTURE_TYPE_COMMAND_BUFFER_BEGIN_INFO, nullptr,
                                         VK_COMMAND_BUFFER_USAGE_ONE_TIME_SUBMIT_BIT, nullptr};
    vkBeginCommandBuffer(c, &bi);
}

// A command buffer of its own for work outside the frame (read-backs, stage layers, set-up).
VkCommandBuffer once_begin() {
    wait_frame();
    begin_once(g.cmd_once);
    return g.cmd_once;
}
bool once_end() {
    vkEndCommandBuffer(g.cmd_once);
    const VkSubmitInfo si = {
        VK_STRUCTURE_TYPE_SUBMIT_INFO, nullptr, 0, nullptr, nullptr, 1, &g.cmd_once, 0, nullptr};
    if (g.lost) return false;
    VkResult r = vkQueueSubmit(g.queue, 1, &si, VK_NULL_HANDLE);
    if (r == VK_SUCCESS) r = vkQueueWaitIdle(g.queue);
    check_lost(r);
    if (r != VK_SUCCESS) return fail("a one-off submission", r);
    return true;
}

// ---- Pipelines ----

VkShaderModule shader(const uint32_t *code, size_t bytes) {
    return made(vkCreateShaderModule, VkShaderModuleCreateInfo{VK_STRUCTURE_TYPE_SHADER_MODULE_CREATE_INFO,
                                                               nullptr, 0, bytes, code});
}

// A render pass of one colour attachment of format fmt, and a second of format second unless that is
// VK_FORMAT_UNDEFINED (the sprite pass's HD colours, never cleared: a pixel takes its HD colour only
// where this frame's HD draw wrote it, frame-buffer bit 17).
// With depth (the sprite pass), a cleared D32 attachment follows the colour ones.
VkRenderPass render_pass(VkFormat fmt, VkAttachmentLoadOp load, VkImageLayout final_layout, bool self_read,
                         VkFormat second = VK_FORMAT_UNDEFINED, bool depth = false) {
    VkAttachmentDescription a[3] = {
        {0, fmt, VK_SAMPLE_COUNT_1_BIT, load, VK_ATTACHMENT_STORE_OP_STORE, VK_ATTACHMENT_LOAD_OP_DONT_CARE,
         VK_ATTACHMENT_STORE_OP_DONT_CARE, VK_IMAGE_LAYOUT_UNDEFINED, final_layout},
        {0, second, VK_SAMPLE_COUNT_1_BIT, VK_ATTACHMENT_LOAD_OP_DONT_CARE, VK_ATTACHMENT_STORE_OP_STORE,
         VK_ATTACHMENT_LOAD_OP_DONT_CARE, VK_ATTACHMENT_STORE_OP_DONT_CARE, VK_IMAGE_LAYOUT_UNDEFINED,
         final_layout},
        {}};
    uint32_t natt = second != VK_FORMAT_UNDEFINED ? 2 : 1;
    const VkAttachmentReference dref = {natt, VK_IMAGE_LAYOUT_DEPTH_STENCIL_ATTACHMENT_OPTIMAL};
    if (depth)
        a[natt] = {0,
                   VK_FORMAT_D32_SFLOAT,
                   VK_SAMPLE_COUNT_1_BIT,
                   VK_ATTACHMENT_LOAD_OP_CLEAR,
                   VK_ATTACHMENT_STORE_OP_DONT_CARE,
                   VK_ATTACHMENT_LOAD_OP_DONT_CARE,
                   VK_ATTACHMENT_STORE_OP_DONT_CARE,
                   VK_IMAGE_LAYOUT_UNDEFINED,
                   VK_IMAGE_LAYOUT_DEPTH_STENCIL_ATTACHMENT_OPTIMAL};
    VkAttachmentReference ref[2] = {
        {0, self_read ? VK_IMAGE_LAYOUT_GENERAL : VK_IMAGE_LAYOUT_COLOR_ATTACHMENT_OPTIMAL},
        {1, VK_IMAGE_LAYOUT_COLOR_ATTACHMENT_OPTIMAL}};
    VkSubpassDescription sp = {};
    sp.pipelineBindPoint = VK_PIPELINE_BIND_POINT_GRAPHICS;
    sp.colorAttachmentCount = natt;
    sp.pColorAttachments = ref;
    if (self_read) {
        sp.inputAttachmentCount = 1;
        sp.pInputAttachments = ref;
    }
    if (depth) sp.pDepthStencilAttachment = &dref;
    const VkPipelineStageFlags COLOUR_OUT = VK_PIPELINE_STAGE_COLOR_ATTACHMENT_OUTPUT_BIT,
                               FRAGMENT = VK_PIPELINE_STAGE_FRAGMENT_SHADER_BIT,
                               TRANSFER = VK_PIPELINE_STAGE_TRANSFER_BIT;
    const VkAccessFlags READS = VK_ACCESS_SHADER_READ_BIT | VK_ACCESS_TRANSFER_READ_BIT,
                        WRITES = VK_ACCESS_COLOR_ATTACHMENT_WRITE_BIT;
    // (from, to, stages, accesses, flags)
    const VkPipelineStageFlags TESTS =
        depth ? VK_PIPELINE_STAGE_EARLY_FRAGMENT_TESTS_BIT | VK_PIPELINE_STAGE_LATE_FRAGMENT_TESTS_BIT : 0;
    const VkAccessFlags DEPTH =
        depth ? VK_ACCESS_DEPTH_STENCIL_ATTACHMENT_READ_BIT | VK_ACCESS_DEPTH_STENCIL_ATTACHMENT_WRITE_BIT
              : 0;
    const VkSubpassDependency dep[3] = {
        // Earlier reads of the image (the compose or present pass of the last frame) before writing it;
        // the last frame's depth tests before this one's.
        {VK_SUBPASS_EXTERNAL, 0, FRAGMENT | COLOUR_OUT | TRANSFER | TESTS, COLOUR_OUT | TESTS, READS | DEPTH,
         WRITES | DEPTH, 0},
        // The written image is then sampled by the next pass or copied.
        {0, VK_SUBPASS_EXTERNAL, COLOUR_OUT, FRAGMENT | TRANSFER, WRITES, READS, 0},
        // A draw that reads the pixels the earlier draws of the pass wrote (self_read only).
        {0, 0, COLOUR_OUT, FRAGMENT, WRITES, VK_ACCESS_INPUT_ATTACHMENT_READ_BIT,
         VK_DEPENDENCY_BY_REGION_BIT},
    };
    uint32_t ndep = self_read ? 3 : 2;
    return made(vkCreateRenderPass,
                VkRenderPassCreateInfo{VK_STRUCTURE_TYPE_RENDER_PASS_CREATE_INFO, nullptr, 0,
                                       natt + (depth ? 1u : 0u), a, 1, &sp, ndep, dep});
}

VkDescriptorSetLayout set_layout(const VkDescriptorSetLayoutBinding *b, uint32_t n) {
    return made(vkCreateDescriptorSetLayout,
                VkDescriptorSetLayoutCreateInfo{VK_STRUCTURE_TYPE_DESCRIPTOR_SET_LAYOUT_CREATE_INFO, nullptr,
                                                0, n, b});
}

VkPipelineLayout pipe_layout(VkDescriptorSetLayout dsl, uint32_t push_bytes, VkShaderStageFlags push_stages) {
    const VkPushConstantRange pr = {push_stages, 0, push_bytes};
    return made(vkCreatePipelineLayout,
                VkPipelineLayoutCreateInfo{VK_STRUCTURE_TYPE_PIPELINE_LAYOUT_CREATE_INFO, nullptr, 0, 1, &dsl,
                                           push_bytes ? 1u : 0u, &pr});
}

VkPipeline pipeline(VkShaderModule vs, VkShaderModule fs, VkPipelineLayout layout, VkRenderPass rp,
                    bool strip, const VkSpecializationInfo *frag_spec = nullptr, uint32_t outputs = 1,
                    bool second_written = true) {
    VkPipelineShaderStageCreateInfo st[2] = {};
    st[0].sType = st[1].sType = VK_STRUCTURE_TYPE_PIPELINE_SHADER_STAGE_CREATE_INFO;
    st[0].stage = VK_SHADER_STAGE_VERTEX_BIT;
    st[0].module = vs;
    st[0].pName = "main";
    st[1].stage = VK_SHADER_STAGE_FRAGMENT_BIT;
    st[1].module = fs;
    st[1].pName = "main";
    st[1].pSpecializationInfo = frag_spec;
    VkPipelineVertexInputStateCreateInfo vi = {};
    vi.sType = VK_STRUCTURE_TYPE_PIPELINE_VERTEX_INPUT_STATE_CREATE_INFO;
    // The sprite pass reads each quad as seven per-instance attributes of four words (quad.vert).
    VkVertexInputBindingDescription quad_binding = {0, sizeof(gfx_quad), VK_VERTEX_INPUT_RATE_INSTANCE};
    VkVertexInputAttributeDescription quad_attrs[7];
    for (uint32_t a = 0; a < 7; a++)
        quad_attrs[a] = {a, 0, a < 2 ? VK_FORMAT_R32G32B32A32_SFLOAT : VK_FORMAT_R32G32B32A32_UINT, 16 * a};
    if (rp == g.rp_sprites) {
        vi.vertexBindingDescriptionCount = 1;
        vi.pVertexBindingDescriptions = &quad_binding;
        vi.vertexAttributeDescriptionCount = 7;
        vi.pVertexAttributeDescriptions = quad_attrs;
    }
    VkPipelineInputAssemblyStateCreateInfo ia = {};
    ia.sType = VK_STRUCTURE_TYPE_PIPELINE_INPUT_ASSEMBLY_STATE_CREATE_INFO;
    ia.topology = strip ? VK_PRIMITIVE_TOPOLOGY_TRIANGLE_STRIP : VK_PRIMITIVE_TOPOLOGY_TRIANGLE_LIST;
    VkPipelineViewportStateCreateInfo vp = {};
    vp.sType = VK_STRUCTURE_TYPE_PIPELINE_VIEWPORT_STATE_CREATE_INFO;
    vp.viewportCount = 1;
    vp.scissorCount = 1;
    VkPipelineRasterizationStateCreateInfo rs = {};
    rs.sType = VK_STRUCTURE_TYPE_PIPELINE_RASTERIZATION_STATE_CREATE_INFO;
    rs.polygonMode = VK_POLYGON_MODE_FILL;
    rs.cullMode = VK_CULL_MODE_NONE;
    rs.lineWidth = 1.0f;
    VkPipelineMultisampleStateCreateInfo ms = {};
    ms.sType = VK_STRUCTURE_TYPE_PIPELINE_MULTISAMPLE_STATE_CREATE_INFO;
    ms.rasterizationSamples = VK_SAMPLE_COUNT_1_BIT;
    VkPipelineColorBlendAttachmentState att[2] = {};
    att[0].colorWriteMask = att[1].colorWriteMask = VK_COLOR_COMPONENT_R_BIT | VK_COLOR_COMPONENT_G_BIT |
                                                    VK_COLOR_COMPONENT_B_BIT | VK_COLOR_COMPONENT_A_BIT;
    VkPipelineColorBlendStateCreateInfo cb = {};
    cb.sType = VK_STRUCTURE_TYPE_PIPELINE_COLOR_BLEND_STATE_CREATE_INFO;
    if (!second_written) att[1].colorWriteMask = 0;
    cb.attachmentCount = outputs;
    cb.pAttachments = att;
    // The sprite pass draws front to back: a "less" test on the draw position's depth (docs/video.md 4).
    VkPipelineDepthStencilStateCreateInfo dss = {};
    dss.sType = VK_STRUCTURE_TYPE_PIPELINE_DEPTH_STENCIL_STATE_CREATE_INFO;
    dss.depthTestEnable = dss.depthWriteEnable = VK_TRUE;
    dss.depthCompareOp = VK_COMPARE_OP_LESS;
    VkDynamicState dyn[2] = {VK_DYNAMIC_STATE_VIEWPORT, VK_DYNAMIC_STATE_SCISSOR};
    VkPipelineDynamicStateCreateInfo ds = {};
    ds.sType = VK_STRUCTURE_TYPE_PIPELINE_DYNAMIC_STATE_CREATE_INFO;
    ds.dynamicStateCount = 2;
    ds.pDynamicStates = dyn;
    VkGraphicsPipelineCreateInfo ci = {};
    ci.sType = VK_STRUCTURE_TYPE_GRAPHICS_PIPELINE_CREATE_INFO;
    ci.stageCount = 2;
    ci.pStages = st;
    ci.pVertexInputState = &vi;
    ci.pInputAssemblyState = &ia;
    ci.pViewportState = &vp;
    ci.pRasterizationState = &rs;
    ci.pMultisampleState = &ms;
    ci.pColorBlendState = &cb;
    if (rp == g.rp_sprites) ci.pDepthStencilState = &dss;
    ci.pDynamicState = &ds;
    ci.layout = layout;
    ci.renderPass = rp;
    VkPipeline p = VK_NULL_HANDLE;
    if (vkCreateGraphicsPipelines(g.dev, VK_NULL_HANDLE, 1, &ci, nullptr, &p) != VK_SUCCESS)
        return VK_NULL_HANDLE;
    return p;
}

// Destroys the variant sprite pipelines (a scale change or the end).
void drop_variants() {
    for (VkPipeline &p : g.pipe_var) {
        if (p) vkDestroyPipeline(g.dev, p, nullptr);
        p = VK_NULL_HANDLE;
    }
    memset(g.var_failed, 0, sizeof g.var_failed);
}

bool make_passes() {
    g.rp_sprites =
        render_pass(VK_FORMAT_R32_UINT, VK_ATTACHMENT_LOAD_OP_CLEAR, VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL,
                    true, VK_FORMAT_R8G8B8A8_UNORM, true);
    g.rp_compose = render_pass(VK_FORMAT_R8G8B8A8_UNORM, VK_ATTACHMENT_LOAD_OP_DONT_CARE,
                               VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL, false);
    g.rp_layers = render_pass(VK_FORMAT_R32G32B32A32_UINT, VK_ATTACHMENT_LOAD_OP_DONT_CARE,
                              VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL, false);
    if (!g.rp_sprites || !g.rp_compose || !g.rp_layers) {
        gfx_log("Vulkan: the render passes could not be made");
        return false;
    }
    const VkShaderStageFlags F = VK_SHADER_STAGE_FRAGMENT_BIT, V = VK_SHADER_STAGE_VERTEX_BIT;
    const VkDescriptorType SBUF = VK_DESCRIPTOR_TYPE_STORAGE_BUFFER,
                           SAMP = VK_DESCRIPTOR_TYPE_COMBINED_IMAGE_SAMPLER;
    // Bindings 6 to 11 are the HD art's: atlas, entries, palette words, tile map, stage layers.
    VkDescriptorSetLayoutBinding sb[6] = {{0, SBUF, 1, V | F, nullptr},
                                          {3, SBUF, 1, V | F, nullptr},
                                          {5, VK_DESCRIPTOR_TYPE_INPUT_ATTACHMENT, 1, F, nullptr},
                                          {6, SAMP, 1, F, nullptr},
                                          {7, SBUF, 1, F, nullptr},
                                          {8, SBUF, 1, F, nullptr}};
    VkDescriptorSetLayoutBinding cb[12] = {{0, SAMP, 1, F, nullptr},
                                           {1, SBUF, 1, F, nullptr},
                                           {2, SBUF, 1, F, nullptr},
                                           {3, SAMP, 1, F, nullptr},
                                           {4, VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER, 1, F, nullptr},
                                           {5, SAMP, 1, F, nullptr},
                                           {6, SAMP, 1, F, nullptr},
                                           {7, SBUF, 1, F, nullptr},
                                           {8, SBUF, 1, F, nullptr},
                                           {9, SBUF, 1, F, nullptr},
                                           {10, SAMP, 1, F, nullptr},
                                           {11, SAMP, 1, F, nullptr}};
    VkDescriptorSetLayoutBinding pb[1] = {{0, VK_DESCRIPTOR_TYPE_COMBINED_IMAGE_SAMPLER, 1, F, nullptr}};
    g.dsl_sprites = set_layout(sb, 6);
    g.dsl_compose = set_layout(cb, 12);
    g.dsl_present = set_layout(pb, 1);
    g.pl_sprites = pipe_layout(g.dsl_sprites, 16, V | F);
    g.pl_compose = pipe_layout(g.dsl_compose, 8, F);
    g.pl_present = pipe_layout(g.dsl_present, 0, 0);
    VkShaderModule qv = shader(vk_spv_quad_vert, sizeof vk_spv_quad_vert);
    VkShaderModule qf = shader(vk_spv_quad_frag, sizeof vk_spv_quad_frag);
    VkShaderModule sv = shader(vk_spv_screen_vert, sizeof vk_spv_screen_vert);
    VkShaderModule cf = shader(vk_spv_compose_frag, sizeof vk_spv_compose_frag);
    VkShaderModule lf = shader(vk_spv_layers_frag, sizeof vk_spv_layers_frag);
    VkShaderModule xv = shader(vk_spv_screen_plain_vert, sizeof vk_spv_screen_plain_vert);
    VkShaderModule pf = shader(vk_spv_present_frag, sizeof vk_spv_present_frag);
    VkShaderModule rf = shader(vk_spv_compose_ranked_frag, sizeof vk_spv_compose_ranked_frag);
    VkShaderModule rlf = shader(vk_spv_layers_ranked_frag, sizeof vk_spv_layers_ranked_frag);
    VkShaderModule qcf = shader(vk_spv_quad_console_frag, sizeof vk_spv_quad_console_frag);
    bool ok = qv && qf && sv && xv && cf && lf && pf && rf && rlf && qcf && g.pl_sprites && g.pl_compose &&
              g.pl_present;
    if (ok) {
        g.pipe_sprites = pipeline(qv, qf, g.pl_sprites, g.rp_sprites, true, nullptr, 2);
        g.pipe_sprites_console =
            pipeline(qv, qcf, g.pl_sprites, g.rp_sprites, true, nullptr, 2, !g.independent_blend);
        g.pipe_compose = pipeline(xv, cf, g.pl_compose, g.rp_compose, false);
        g.pipe_compose_ranked = pipeline(xv, rf, g.pl_compose, g.rp_compose, false);
        g.compose_scale = 1;
        g.pipe_layers = pipeline(xv, lf, g.pl_compose, g.rp_layers, false);
        g.pipe_layers_ranked = pipeline(xv, rlf, g.pl_compose, g.rp_layers, false);
    }
    // screen.vert and present.frag stay for the present pipeline below.
    g.mod_compose_vert = xv, g.mod_compose_frag = cf, g.mod_compose_ranked_frag = rf;
    g.mod_quad_vert = qv, g.mod_quad_frag = qf, g.mod_quad_console_frag = qcf;
    g.mod_layers_ranked_frag = rlf, g.mod_layers_frag = lf;
    g.mod_compose_one_frag = shader(vk_spv_compose_one_frag, sizeof vk_spv_compose_one_frag);
    ok = ok && g.mod_compose_one_frag;
    if (!ok || !g.pipe_sprites || !g.pipe_compose || !g.pipe_layers || !g.pipe_compose_ranked ||
        !g.pipe_layers_ranked || !g.pipe_sprites_console) {
        if (sv) vkDestroyShaderModule(g.dev, sv, nullptr);
        if (pf) vkDestroyShaderModule(g.dev, pf, nullptr);
        gfx_log("Vulkan: the shaders or pipelines could not be made");
        return false;
    }
    VkRenderPass rp =
        render_pass(g.swap_format, VK_ATTACHMENT_LOAD_OP_CLEAR, VK_IMAGE_LAYOUT_PRESENT_SRC_KHR, false);
    g.rp_present = rp;
    g.pipe_present = rp ? pipeline(sv, pf, g.pl_present, rp, false) : VK_NULL_HANDLE;
    vkDestroyShaderModule(g.dev, sv, nullptr);
    vkDestroyShaderModule(g.dev, pf, nullptr);
    if (!g.pipe_present) {
        gfx_log("Vulkan: the present pipeline could not be made");
        return false;
    }
    VkSamplerCreateInfo si = {};
    si.sType = VK_STRUCTURE_TYPE_SAMPLER_CREATE_INFO;
    si.magFilter = si.minFilter = VK_FILTER_NEAREST;
    si.addressModeU = si.addressModeV = si.addressModeW = VK_SAMPLER_ADDRESS_MODE_CLAMP_TO_EDGE;
    si.maxLod = 0.0f;
    vkCreateSampler(g.dev, &si, nullptr, &g.nearest);
    si.magFilter = si.minFilter = VK_FILTER_LINEAR;
    vkCreateSampler(g.dev, &si, nullptr, &g.linear);
    VkDescriptorPoolSize sizes[4] = {{VK_DESCRIPTOR_TYPE_STORAGE_BUFFER, 16},
                                     {VK_DESCRIPTOR_TYPE_COMBINED_IMAGE_SAMPLER, 16},
                                     {VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER, 2},
                                     {VK_DESCRIPTOR_TYPE_INPUT_ATTACHMENT, 2}};
    VkDescriptorPoolCreateInfo pci = {};
    pci.sType = VK_STRUCTURE_TYPE_DESCRIPTOR_POOL_CREATE_INFO;
    pci.maxSets = 4;
    pci.poolSizeCount = 4;
    pci.pPoolSizes = sizes;
    if (vkCreateDescriptorPool(g.dev, &pci, nullptr, &g.dpool) != VK_SUCCESS) return false;
    VkDescriptorSetLayout layouts[4] = {g.dsl_sprites, g.dsl_compose, g.dsl_present, g.dsl_present};
    VkDescriptorSetAllocateInfo ai = {};
    ai.sType = VK_STRUCTURE_TYPE_DESCRIPTOR_SET_ALLOCATE_INFO;
    ai.descriptorPool = g.dpool;
    ai.descriptorSetCount = 4;
    ai.pSetLayouts = layouts;
    VkDescriptorSet sets[4];
    if (vkAllocateDescriptorSets(g.dev, &ai, sets) != VK_SUCCESS) return false;
    g.ds_sprites = sets[0], g.ds_compose = sets[1], g.ds_present = sets[2], g.ds_movie = sets[3];
    return g.nearest && g.linear;
}

// Points one binding of set at an image (ii) or a buffer (bi).
void write_desc(VkDescriptorSet set, uint32_t binding, VkDescriptorType type, const VkDescriptorImageInfo *ii,
                const VkDescriptorBufferInfo *bi) {
    const VkWriteDescriptorSet w = {
        VK_STRUCTURE_TYPE_WRITE_DESCRIPTOR_SET, nullptr, set, binding, 0, 1, type, ii, bi, nullptr};
    vkUpdateDescriptorSets(g.dev, 1, &w, 0, nullptr);
}

void write_buffer_desc(VkDescriptorSet set, uint32_t binding, const buffer &b,
                       VkDescriptorType type = VK_DESCRIPTOR_TYPE_STORAGE_BUFFER) {
    const VkDescriptorBufferInfo bi = {b.buf, 0, VK_WHOLE_SIZE};
    write_desc(set, binding, type, nullptr, &bi);
}

void write_image_desc(VkDescriptorSet set, uint32_t binding, VkDescriptorType type, VkImageView view,
                      VkImageLayout layout, VkSampler sampler) {
    const VkDescriptorImageInfo ii = {sampler, view, layout};
    write_desc(set, binding, type, &ii, nullptr);
}

// ---- Swap chain ----

void release_swapchain(bool keep_handle) {
    for (uint32_t i = 0; i < g.swap_count; i++) {
        if (g.swap_fb[i]) vkDestroyFramebuffer(g.dev, g.swap_fb[i], nullptr);
        if (g.swap_view[i]) vkDestroyImageView(g.dev, g.swap_view[i], nullptr);
        g.swap_fb[i] = VK_NULL_HANDLE, g.swap_view[i] = VK_NULL_HANDLE;
    }
    g.swap_count = 0;
    if (!keep_handle && g.swap) {
        vkDestroySwapchainKHR(g.dev, g.swap, nullptr);
        g.swap = VK_NULL_HANDLE;
    }
}

bool pick_format() {
    uint32_t n = 0;
    vkGetPhysicalDeviceSurfaceFormatsKHR(g.phys, g.surface, &n, nullptr);
    VkSurfaceFormatKHR f[32];
    if (n > 32) n = 32;
    if (n == 0 || vkGetPhysicalDeviceSurfaceFormatsKHR(g.phys, g.surface, &n, f) < 0) {
        gfx_log("Vulkan: the window offers no surface format");
        return false;
    }
    // Plain UNORM, so the composite's bytes reach the window as the OpenGL backend shows them.
    g.swap_format = f[0].format;
    for (uint32_t i = 0; i < n; i++)
        if (f[i].format == VK_FORMAT_B8G8R8A8_UNORM || f[i].format == VK_FORMAT_R8G8B8A8_UNORM) {
            g.swap_format = f[i].format;
            break;
        }
    return true;
}

VkPresentModeKHR pick_present_mode(int vsync) {
    if (vsync) return VK_PRESENT_MODE_FIFO_KHR;
    uint32_t n = 0;
    vkGetPhysicalDeviceSurfacePresentModesKHR(g.phys, g.surface, &n, nullptr);
    VkPresentModeKHR m[16];
    if (n > 16) n = 16;
    vkGetPhysicalDeviceSurfacePresentModesKHR(g.phys, g.surface, &n, m);
    VkPresentModeKHR best = VK_PRESENT_MODE_FIFO_KHR;
    for (uint32_t i = 0; i < n; i++) {
        if (m[i] == VK_PRESENT_MODE_MAILBOX_KHR) return m[i];
        if (m[i] == VK_PRESENT_MODE_IMMEDIATE_KHR) best = m[i];
    }
    return best;
}

// (Re)makes the swap chain for the window's drawable size. 1 made, 0 nothing to draw into (zero size),
// -1 failure.
int make_swapchain() {
    int dw = 0, dh = 0;
    sdlx_GetWindowSizeInPixels(g.win, &dw, &dh);
    VkSurfaceCapabilitiesKHR caps;
    VkResult r = vkGetPhysicalDeviceSurfaceCapabilitiesKHR(g.phys, g.surface, &caps);
    if (r != VK_SUCCESS) return fail("vkGetPhysicalDeviceSurfaceCapabilitiesKHR", r) ? 0 : -1;
    VkExtent2D ext = caps.currentExtent;
    if (ext.width == 0xFFFFFFFFu) {
        ext.width = (uint32_t)(dw > 0 ? dw : 1), ext.height = (uint32_t)(dh > 0 ? dh : 1);
        if (ext.width < caps.minImageExtent.width) ext.width = caps.minImageExtent.width;
        if (ext.width > caps.maxImageExtent.width) ext.width = caps.maxImageExtent.width;
        if (ext.height < caps.minImageExtent.height) ext.height = caps.minImageExtent.height;
        if (ext.height > caps.maxImageExtent.height) ext.height = caps.maxImageExtent.height;
    }
    if (ext.width == 0 || ext.height == 0) return 0;
    vkDeviceWaitIdle(g.dev);
    uint32_t count = caps.minImageCount + 1;
    if (caps.maxImageCount && count > caps.maxImageCount) count = caps.maxImageCount;
    if (count > MAX_SWAP) count = MAX_SWAP;
    VkSwapchainKHR old = g.swap;
    release_swapchain(true);
    g.present_mode = pick_present_mode(g_vsync_wanted);
    g.vsync = g_vsync_wanted;
    VkSwapchainCreateInfoKHR ci = {};
    ci.sType = VK_STRUCTURE_TYPE_SWAPCHAIN_CREATE_INFO_KHR;
    ci.surface = g.surface;
    ci.minImageCount = count;
    ci.imageFormat = g.swap_format;
    ci.imageColorSpace = VK_COLOR_SPACE_SRGB_NONLINEAR_KHR;
    ci.imageExtent = ext;
    ci.imageArrayLayers = 1;
    ci.imageUsage = VK_IMAGE_USAGE_COLOR_ATTACHMENT_BIT;
    if (caps.supportedUsageFlags & VK_IMAGE_USAGE_TRANSFER_SRC_BIT)
        ci.imageUsage |= VK_IMAGE_USAGE_TRANSFER_SRC_BIT;
    ci.imageSharingMode = VK_SHARING_MODE_EXCLUSIVE;
    ci.preTransform = caps.currentTransform;
    ci.compositeAlpha = (caps.supportedCompositeAlpha & VK_COMPOSITE_ALPHA_OPAQUE_BIT_KHR)
                            ? VK_COMPOSITE_ALPHA_OPAQUE_BIT_KHR
                            : (VkCompositeAlphaFlagBitsKHR)(caps.supportedCompositeAlpha &
                                                            (~caps.supportedCompositeAlpha + 1));
    ci.presentMode = g.present_mode;
    ci.clipped = VK_TRUE;
    ci.oldSwapchain = old;
    r = vkCreateSwapchainKHR(g.dev, &ci, nullptr, &g.swap);
    if (old) vkDestroySwapchainKHR(g.dev, old, nullptr);
    if (r != VK_SUCCESS) {
        g.swap = VK_NULL_HANDLE;
        return fail("vkCreateSwapchainKHR", r) ? 0 : -1;
    }
    g.swap_extent = ext;
    g.made_w = dw, g.made_h = dh;
    uint32_t n = 0;
    vkGetSwapchainImagesKHR(g.dev, g.swap, &n, nullptr);
    if (n > MAX_SWAP) n = MAX_SWAP;
    vkGetSwapchainImagesKHR(g.dev, g.swap, &n, g.swap_img);
    g.swap_count = n;
    for (uint32_t i = 0; i < n; i++) {
        g.swap_view[i] = make_view(g.swap_img[i], g.swap_format, 1);
        if (g.swap_view[i])
            g.swap_fb[i] = make_framebuffer(g.rp_present, g.swap_view[i], ext.width, ext.height);
        if (g.swap_fb[i] && !g.sem_done[i]) {
            VkSemaphoreCreateInfo sci = {};
            sci.sType = VK_STRUCTURE_TYPE_SEMAPHORE_CREATE_INFO;
            if (vkCreateSemaphore(g.dev, &sci, nullptr, &g.sem_done[i]) != VK_SUCCESS)
                g.sem_done[i] = VK_NULL_HANDLE;
        }
        if (!g.swap_fb[i] || !g.sem_done[i]) {
            // A half-made swap chain is not drawn into: none at all until the next attempt.
            release_swapchain(false);
            gfx_log("Vulkan: the swap chain images could not be set up");
            return -1;
        }
    }
    g.swap_dirty = 0;
    g.swaps_made++;
    return 1;
}

// ---- Window framebuffer ----

void release_window_image() {
    if (g.fb_window) vkDestroyFramebuffer(g.dev, g.fb_window, nullptr);
    g.fb_window = VK_NULL_HANDLE;
    free_image(&g.win_img);
    free_buffer(&g.win_buf);  // an imported buffer leaves the memory to SDL
    g.win_host = nullptr;
}

// win_buf as the framebuffer's own memory (rows s.pitch apart); false when the device cannot import it
// (alignment, memory type), and the caller copies through a buffer of its own.
bool import_window_buffer(const sdlx_surface &s) {
    VkDeviceSize a = g.host_align;
    if (!a || vk_test_no_host_import || (uintptr_t)s.pixels % a || s.pitch % 4) return false;
    // The framebuffer's memory is whole pages (shared memory), so the rounded size stays inside it.
    VkDeviceSize size = ((VkDeviceSize)s.pitch * (VkDeviceSize)s.h + a - 1) / a * a;
    const VkExternalMemoryHandleTypeFlagBits HOST = VK_EXTERNAL_MEMORY_HANDLE_TYPE_HOST_ALLOCATION_BIT_EXT;
    VkMemoryHostPointerPropertiesEXT hp = {};
    hp.sType = VK_STRUCTURE_TYPE_MEMORY_HOST_POINTER_PROPERTIES_EXT;
    if (vkGetMemoryHostPointerPropertiesEXT(g.dev, HOST, s.pixels, &hp) != VK_SUCCESS) return false;
    buffer b = {};
    const VkExternalMemoryBufferCreateInfo eci = {VK_STRUCTURE_TYPE_EXTERNAL_MEMORY_BUFFER_CREATE_INFO,
                                                  nullptr, (VkExternalMemoryHandleTypeFlags)HOST};
    const VkBufferCreateInfo ci = {VK_STRUCTURE_TYPE_BUFFER_CREATE_INFO,
                                   &eci,
                                   0,
                                   size,
                                   VK_BUFFER_USAGE_TRANSFER_DST_BIT,
                                   VK_SHARING_MODE_EXCLUSIVE,
                                   0,
                                   nullptr};
    if (vkCreateBuffer(g.dev, &ci, nullptr, &b.buf) != VK_SUCCESS) return false;
    VkMemoryRequirements req;
    vkGetBufferMemoryRequirements(g.dev, b.buf, &req);
    int t = memory_type(req.memoryTypeBits & hp.memoryTypeBits,
                        VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT);
    const VkImportMemoryHostPointerInfoEXT imp = {VK_STRUCTURE_TYPE_IMPORT_MEMORY_HOST_POINTER_INFO_EXT,
                                                  nullptr, HOST, s.pixels};
    const VkMemoryAllocateInfo ai = {VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO, &imp, size, (uint32_t)t};
    if (t < 0 || req.size > size || vkAllocateMemory(g.dev, &ai, nullptr, &b.mem) != VK_SUCCESS ||
        vkBindBufferMemory(g.dev, b.buf, b.mem, 0) != VK_SUCCESS) {
        free_buffer(&b);
        return false;
    }
    b.map = s.pixels, b.size = size;
    g.win_buf = b;
    g.win_host = s.pixels, g.win_pitch = s.pitch;
    return true;
}

// The window framebuffer path off for good, with one line naming why; the swap chain shows the frames.
void window_fb_fail(const char *why) {
    gfx_log("Vulkan: presenting through the swap chain: %s", why);
    g.win_fb = -1;
    g.win_drawn = 0;
    release_window_image();
}

// The window's surface, its size and byte order checked; false (the path off) when it cannot be had.
bool window_surface(sdlx_surface *s) {
    if (vk_test_no_window_surface || !sdlx_GetWindowSurface(g.win, s)) {
        window_fb_fail("the window has no framebuffer");
        return false;
    }
    VkFormat f = s->format == SDLX_PIXELFORMAT_XRGB8888 || s->format == SDLX_PIXELFORMAT_BGRA32
                     ? VK_FORMAT_B8G8R8A8_UNORM
                 : s->format == SDLX_PIXELFORMAT_XBGR8888 || s->format == SDLX_PIXELFORMAT_RGBA32
                     ? VK_FORMAT_R8G8B8A8_UNORM
                     : VK_FORMAT_UNDEFINED;
    if (f == VK_FORMAT_UNDEFINED || (g.win_format && f != g.win_format) || s->w <= 0 || s->h <= 0 ||
        s->pitch < 4 * s->w) {
        window_fb_fail("the window framebuffer is not 32-bit RGB");
        return false;
    }
    g.win_format = f;
    return true;
}

// Whether the framebuffer hint in effect keeps SDL's window framebuffer in software ("0", "false" or
// "software", as SDL reads it).
bool framebuffer_hint_software() {
    const char *h = sdlx_GetHint(SDLX_HINT_FRAMEBUFFER_ACCELERATION);
    return h && (h[0] == '0' || strcasecmp(h, "false") == 0 || strcasecmp(h, "software") == 0);
}

// On a CPU device under X11 the swap chain's images reach the window through the X socket, one
// after the other; SDL's window framebuffer shares its memory with the X server instead. Tried once
// at init; BV_VK_SWAPCHAIN keeps the swap chain.
void window_fb_start(const VkPhysicalDeviceProperties &props) {
    const char *driver = sdlx_GetCurrentVideoDriver();
    if (props.deviceType != VK_PHYSICAL_DEVICE_TYPE_CPU || !driver || strcmp(driver, "x11") != 0 ||
        env_on("BV_VK_SWAPCHAIN"))
        return;
    // An environment variable of the hint's name wins over it; one that already asks for the software
    // framebuffer is what this path needs.
    if (!sdlx_SetHint(SDLX_HINT_FRAMEBUFFER_ACCELERATION, "0") && !framebuffer_hint_software()) {
        window_fb_fail("the framebuffer hint was refused");
        return;
    }
    sdlx_surface s;
    if (!window_surface(&s)) return;
    g.rp_window =
        render_pass(g.win_format, VK_ATTACHMENT_LOAD_OP_CLEAR, VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL, false);
    VkShaderModule sv = shader(vk_spv_screen_vert, sizeof vk_spv_screen_vert);
    VkShaderModule pf = shader(vk_spv_present_frag, sizeof vk_spv_present_frag);
    if (g.rp_window && sv && pf) g.pipe_window = pipeline(sv, pf, g.pl_present, g.rp_window, false);
    if (sv) vkDestroyShaderModule(g.dev, sv, nullptr);
    if (pf) vkDestroyShaderModule(g.dev, pf, nullptr);
    if (!g.pipe_window) {
        window_fb_fail("the window pipeline could not be made");
        return;
    }
    g.win_fb = 1;
    gfx_log("Vulkan: a CPU device: frames are shown through the window framebuffer (no vsync)");
}

// The window image for the surface's size, made again when that changes. False after the fall-back.
bool window_image() {
    sdlx_surface s;
    if (!window_surface(&s)) return false;
    if (!g.win_img.img || g.win_img.w != s.w || g.win_img.h != s.h) {
        release_window_image();
        bool ok = make_image(&g.win_img, g.win_format, s.w, s.h, 1,
                             VK_IMAGE_USAGE_COLOR_ATTACHMENT_BIT | VK_IMAGE_USAGE_TRANSFER_SRC_BIT);
        if (ok) g.fb_window = make_framebuffer(g.rp_window, g.win_img.view, (uint32_t)s.w, (uint32_t)s.h);
        if (!ok || !g.fb_window) {
            window_fb_fail("the window image could not be made");
            return false;
        }
        g.win_made++;
    }
    if (g.win_buf.buf && (g.win_host ? g.win_host == s.pixels && g.win_pitch == s.pitch : true)) return true;
    // A new framebuffer (or none imported yet): its memory imported again, else a buffer of our own.
    free_buffer(&g.win_buf);
    g.win_host = nullptr;
    if (import_window_buffer(s)) return true;
    g.win_pitch = 4 * s.w;
    if (!make_buffer(&g.win_buf, (VkDeviceSize)s.w * (VkDeviceSize)s.h * 4,
                     VK_BUFFER_USAGE_TRANSFER_DST_BIT)) {
        window_fb_fail("the window image could not be made");
        return false;
    }
    return true;
}

// After the present pass into the window image: its rows into win_buf, for the host.
void window_copy() {
    VkBufferImageCopy region = {};
    region.bufferRowLength = (uint32_t)(g.win_pitch / 4);
    region.imageSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1};
    region.imageExtent = {(uint32_t)g.win_img.w, (uint32_t)g.win_img.h, 1};
    vkCmdCopyImageToBuffer(g.cmd, g.win_img.img, VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL, g.win_buf.buf, 1,
                           &region);
    const VkBufferMemoryBarrier b = {VK_STRUCTURE_TYPE_BUFFER_MEMORY_BARRIER,
                                     nullptr,
                                     VK_ACCESS_TRANSFER_WRITE_BIT,
                                     VK_ACCESS_HOST_READ_BIT,
                                     VK_QUEUE_FAMILY_IGNORED,
                                     VK_QUEUE_FAMILY_IGNORED,
                                     g.win_buf.buf,
                                     0,
                                     VK_WHOLE_SIZE};
    vkCmdPipelineBarrier(g.cmd, VK_PIPELINE_STAGE_TRANSFER_BIT, VK_PIPELINE_STAGE_HOST_BIT, 0, 0, nullptr, 1,
                         &b, 0, nullptr);
    g.win_drawn = 1;
}

// Shows the frame drawn into the window image: waits for it, copies its rows into the window's surface
// (when the frame did not write them there itself) and updates the window. A surface made again since
// the frame began (the window changed) keeps its last picture.
void window_show() {
    wait_frame();
    if (g.lost) return;
    sdlx_surface s;
    if (!window_surface(&s)) return;
    if (s.w != g.win_img.w || s.h != g.win_img.h) return;
    if (g.win_host) {
        // The frame wrote the framebuffer's rows itself, unless SDL has made a new one since.
        if (g.win_host != s.pixels || g.win_pitch != s.pitch) return;
        if (!sdlx_UpdateWindowSurface(g.win))
            window_fb_fail("the window framebuffer could not be shown");
        else
            g.win_shown++;
        return;
    }
    const uint8_t *src = (const uint8_t *)g.win_buf.map;
    uint8_t *dst = (uint8_t *)s.pixels;
    size_t row = (size_t)s.w * 4;
    if ((size_t)s.pitch == row)
        memcpy(dst, src, row * (size_t)s.h);
    else
        for (int y = 0; y < s.h; y++) memcpy(dst + (size_t)y * (size_t)s.pitch, src + (size_t)y * row, row);
    if (!sdlx_UpdateWindowSurface(g.win))
        window_fb_fail("the window framebuffer could not be shown");
    else
        g.win_shown++;
}

// ---- Frame ----

void present_pending() {
    if (!g.pending_present) return;
    g.pending_present = 0;
    if (g.win_drawn) {
        g.win_drawn = 0;
        window_show();
        return;
    }
    VkPresentInfoKHR pi = {};
    pi.sType = VK_STRUCTURE_TYPE_PRESENT_INFO_KHR;
    pi.waitSemaphoreCount = 1;
    pi.pWaitSemaphores = &g.sem_done[g.image_index];
    pi.swapchainCount = 1;
    pi.pSwapchains = &g.swap;
    pi.pImageIndices = &g.image_index;
    VkResult r = vkQueuePresentKHR(g.queue, &pi);
    if (r == VK_ERROR_OUT_OF_DATE_KHR || r == VK_SUBOPTIMAL_KHR) g.swap_dirty = 1;
    check_lost(r);
}

void release_targets() {
    if (g.fb_sprites) vkDestroyFramebuffer(g.dev, g.fb_sprites, nullptr);
    if (g.fb_composite) vkDestroyFramebuffer(g.dev, g.fb_composite, nullptr);
    if (g.fb_layers) vkDestroyFramebuffer(g.dev, g.fb_layers, nullptr);
    if (g.fb_ref) vkDestroyFramebuffer(g.dev, g.fb_ref, nullptr);
    g.fb_sprites = g.fb_composite = g.fb_layers = g.fb_ref = VK_NULL_HANDLE;
    free_image(&g.ref);
    free_image(&g.sprites);
    free_image(&g.sprites_hd);
    free_image(&g.sprites_depth);
    free_image(&g.composite);
    free_image(&g.layers);
    free_buffer(&g.readback);
    g.tw = g.th = 0;
    g.composed = 0;
}

void vk_shutdown_impl(void);

// The stand-ins the HD bindings show while there is no atlas or no stage layer.
bool make_dummies() {
    const VkImageUsageFlags U = VK_IMAGE_USAGE_SAMPLED_BIT | VK_IMAGE_USAGE_TRANSFER_DST_BIT;
    bool ok = make_image(&g.dummy_array, VK_FORMAT_R8G8B8A8_UNORM, 1, 1, 2, U) &&
              make_image(&g.dummy_rgba, VK_FORMAT_R8G8B8A8_UNORM, 1, 1, 1, U) &&
              make_image(&g.dummy_index, VK_FORMAT_R16_UINT, 1, 1, 1, U) &&
              make_buffer(&g.dummy_words, 16, VK_BUFFER_USAGE_STORAGE_BUFFER_BIT);
    if (!ok) return false;
    VkCommandBuffer c = once_begin();
    VkClearColorValue zero = {};
    const image *ims[3] = {&g.dummy_array, &g.dummy_rgba, &g.dummy_index};
    for (const image *im : ims) {
        VkImageSubresourceRange range = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 1, 0, (uint32_t)im->layers};
        to_transfer_dst(c, *im, true);
        vkCmdClearColorImage(c, im->img, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, &zero, 1, &range);
        to_sampled(c, *im);
    }
    return once_end();
}

// Points the HD bindings at the atlas and its mirrors (once hd_setup made an atlas of at least two
// layers) and at the stage layers while they are held, else at the stand-ins. Only called while no
// frame uses the sets (the callers wait for the device).
void bind_hd() {
    const VkDescriptorType SAMP = VK_DESCRIPTOR_TYPE_COMBINED_IMAGE_SAMPLER;
    const VkImageLayout RO = VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL;
    bool atlas = g.atlas.img && g.atlas.layers > 1 && g.hd_entries.buf && g.hd_palette.buf && g.hd_tiles.buf;
    VkDescriptorSet sets[2] = {g.ds_sprites, g.ds_compose};
    for (VkDescriptorSet ds : sets) {
        write_image_desc(ds, 6, SAMP, atlas ? g.atlas.view : g.dummy_array.view, RO, g.nearest);
        write_buffer_desc(ds, 7, atlas ? g.hd_entries : g.dummy_words);
        write_buffer_desc(ds, 8, atlas ? g.hd_palette : g.dummy_words);
    }
    write_buffer_desc(g.ds_compose, 9, atlas ? g.hd_tiles : g.dummy_words);
    g.hd_ents_bound = atlas ? HD_ENTRIES : 0;
    bool bg = g.bg_held && g.bg_rgba.img && g.bg_index.img;
    write_image_desc(g.ds_compose, 10, SAMP, bg ? g.bg_rgba.view : g.dummy_rgba.view, RO, g.nearest);
    write_image_desc(g.ds_compose, 11, SAMP, bg ? g.bg_index.view : g.dummy_index.view, RO, g.nearest);
}

int vk_init(sdlx_window *w, int) {
    memset(&g, 0, sizeof g);
    g.win = w;
    if (!make_instance()) {
        vk_shutdown_impl();
        return -1;
    }
    if (!sdlx_Vulkan_CreateSurface(w, g.inst, &g.surface)) {
        gfx_log("Vulkan: no surface for the window: %s", sdlx_GetError());
        vk_shutdown_impl();
        return -1;
    }
    if (!make_device() || !pick_format()) {
        vk_shutdown_impl();
        return -1;
    }
    VkCommandPoolCreateInfo pci = {};
    pci.sType = VK_STRUCTURE_TYPE_COMMAND_POOL_CREATE_INFO;
    pci.flags = VK_COMMAND_POOL_CREATE_RESET_COMMAND_BUFFER_BIT;
    pci.queueFamilyIndex = g.family;
    VkCommandBuffer cbs[2];
    VkCommandBufferAllocateInfo cai = {};
    cai.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_ALLOCATE_INFO;
    cai.level = VK_COMMAND_BUFFER_LEVEL_PRIMARY;
    cai.commandBufferCount = 2;
    VkFenceCreateInfo fci = {};
    fci.sType = VK_STRUCTURE_TYPE_FENCE_CREATE_INFO;
    VkSemaphoreCreateInfo sci = {};
    sci.sType = VK_STRUCTURE_TYPE_SEMAPHORE_CREATE_INFO;
    bool ok = vkCreateCommandPool(g.dev, &pci, nullptr, &g.pool) == VK_SUCCESS;
    cai.commandPool = g.pool;
    ok = ok && vkAllocateCommandBuffers(g.dev, &cai, cbs) == VK_SUCCESS;
    ok = ok && vkCreateFence(g.dev, &fci, nullptr, &g.fence) == VK_SUCCESS;
    ok = ok && vkCreateSemaphore(g.dev, &sci, nullptr, &g.sem_acquire) == VK_SUCCESS;
    if (!ok) {
        gfx_log("Vulkan: no command buffers");
        vk_shutdown_impl();
        return -1;
    }
    g.cmd = cbs[0], g.cmd_once = cbs[1];
    if (!make_passes()) {
        vk_shutdown_impl();
        return -1;
    }
    const VkBufferUsageFlags SB = VK_BUFFER_USAGE_STORAGE_BUFFER_BIT;
    ok =
        make_buffer(&g.vram1, GFX_ZFX1_VRAM_SIZE, SB) && make_buffer(&g.vram2, GFX_ZFX2_VRAM_SIZE, SB) &&
        make_buffer(&g.cram, GFX_ZFX2_CRAM_SIZE, SB) &&
        make_buffer(&g.params, sizeof(gfx_zfx2_params), VK_BUFFER_USAGE_UNIFORM_BUFFER_BIT) &&
        make_buffer(&g.quads, sizeof(gfx_quad) * 4 * GFX_MAX_SPRITES, SB | VK_BUFFER_USAGE_VERTEX_BUFFER_BIT);
    g.quad_first = (int *)calloc(GFX_MAX_SPRITES + 1, sizeof(int));
    g.runs = (gfx_quad_run *)calloc(4 * GFX_MAX_SPRITES, sizeof(gfx_quad_run));
    if (!ok || !g.quad_first || !g.runs) {
        gfx_log("Vulkan: the video memories could not be made");
        vk_shutdown_impl();
        return -1;
    }
    write_buffer_desc(g.ds_sprites, 0, g.vram1);
    write_buffer_desc(g.ds_sprites, 3, g.quads);
    write_buffer_desc(g.ds_compose, 1, g.vram2);
    write_buffer_desc(g.ds_compose, 2, g.cram);
    write_buffer_desc(g.ds_compose, 4, g.params, VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER);
    if (!make_dummies()) {
        gfx_log("Vulkan: the HD stand-in images could not be made");
        vk_shutdown_impl();
        return -1;
    }
    bind_hd();
    g_vsync_wanted = gfx_vsync_wanted();
    gfx_backend_vsync = vk_set_vsync;
    if (make_swapchain() < 0) {
        vk_shutdown_impl();
        return -1;
    }
    start_builder();
    VkPhysicalDeviceProperties props;
    vkGetPhysicalDeviceProperties(g.phys, &props);
    window_fb_start(props);
    return 0;
}

void free_hd() {
    free_image(&g.atlas);
    free_buffer(&g.staging[0]);
    free_buffer(&g.staging[1]);
    free_buffer(&g.hd_entries);
    free_buffer(&g.hd_palette);
    free_buffer(&g.hd_tiles);
    g.hd_tile_layers = 0;
    memset(g.hd_ent_paths, 0, sizeof g.hd_ent_paths);
}

void vk_shutdown_impl(void) {
    stop_builder();
    if (g.dev) {
        vkDeviceWaitIdle(g.dev);
        release_targets();
        release_swapchain(false);
        release_window_image();
        if (g.pipe_window) vkDestroyPipeline(g.dev, g.pipe_window, nullptr);
        if (g.rp_window) vkDestroyRenderPass(g.dev, g.rp_window, nullptr);
        free_hd();
        free_image(&g.bg_rgba);
        free_image(&g.bg_index);
        free_image(&g.movie);
        free_buffer(&g.movie_staging);
        free_image(&g.dummy_array);
        free_image(&g.dummy_rgba);
        free_image(&g.dummy_index);
        free_buffer(&g.dummy_words);
        buffer *bufs[5] = {&g.vram1, &g.vram2, &g.cram, &g.params, &g.quads};
        for (buffer *b : bufs) free_buffer(b);
        VkPipeline pipes[8] = {
            g.pipe_sprites, g.pipe_compose,        g.pipe_layers,        g.pipe_present,
            g.pipe_ref,     g.pipe_compose_ranked, g.pipe_layers_ranked, g.pipe_sprites_console};
        for (VkPipeline p : pipes)
            if (p) vkDestroyPipeline(g.dev, p, nullptr);
        drop_variants();
        VkPipelineLayout pls[3] = {g.pl_sprites, g.pl_compose, g.pl_present};
        for (VkPipelineLayout p : pls)
            if (p) vkDestroyPipelineLayout(g.dev, p, nullptr);
        VkDescriptorSetLayout dsls[3] = {g.dsl_sprites, g.dsl_compose, g.dsl_present};
        for (VkDescriptorSetLayout d : dsls)
            if (d) vkDestroyDescriptorSetLayout(g.dev, d, nullptr);
        VkRenderPass rps[4] = {g.rp_sprites, g.rp_compose, g.rp_layers, g.rp_present};
        if (g.mod_compose_vert) vkDestroyShaderModule(g.dev, g.mod_compose_vert, nullptr);
        if (g.mod_quad_vert) vkDestroyShaderModule(g.dev, g.mod_quad_vert, nullptr);
        if (g.mod_quad_frag) vkDestroyShaderModule(g.dev, g.mod_quad_frag, nullptr);
        if (g.mod_compose_frag) vkDestroyShaderModule(g.dev, g.mod_compose_frag, nullptr);
        if (g.mod_compose_ranked_frag) vkDestroyShaderModule(g.dev, g.mod_compose_ranked_frag, nullptr);
        if (g.mod_quad_console_frag) vkDestroyShaderModule(g.dev, g.mod_quad_console_frag, nullptr);
        if (g.mod_layers_ranked_frag) vkDestroyShaderModule(g.dev, g.mod_layers_ranked_frag, nullptr);
        if (g.mod_compose_one_frag) vkDestroyShaderModule(g.dev, g.mod_compose_one_frag, nullptr);
        if (g.mod_layers_frag) vkDestroyShaderModule(g.dev, g.mod_layers_frag, nullptr);
        for (auto &v : g.variants)
            if (v.pipe) vkDestroyPipeline(g.dev, v.pipe, nullptr);
        for (VkRenderPass r : rps)
            if (r) vkDestroyRenderPass(g.dev, r, nullptr);
        if (g.dpool) vkDestroyDescriptorPool(g.dev, g.dpool, nullptr);
        if (g.nearest) vkDestroySampler(g.dev, g.nearest, nullptr);
        if (g.linear) vkDestroySampler(g.dev, g.linear, nullptr);
        for (VkSemaphore s : g.sem_done)
            if (s) vkDestroySemaphore(g.dev, s, nullptr);
        if (g.sem_acquire) vkDestroySemaphore(g.dev, g.sem_acquire, nullptr);
        if (g.fence) vkDestroyFence(g.dev, g.fence, nullptr);
        if (g.pool) vkDestroyCommandPool(g.dev, g.pool, nullptr);
        vkDestroyDevice(g.dev, nullptr);
    }
    if (g.inst) {
        if (g.surface) vkDestroySurfaceKHR(g.inst, g.surface, nullptr);
        if (g.messenger && vkDestroyDebugUtilsMessengerEXT)
            vkDestroyDebugUtilsMessengerEXT(g.inst, g.messenger, nullptr);
        vkDestroyInstance(g.inst, nullptr);
    }
    free(g.quad_first);
    free(g.runs);
    if (gfx_backend_vsync == vk_set_vsync) gfx_backend_vsync = nullptr;
    if (g.loader) sdlx_Vulkan_UnloadLibrary();
    vkGetInstanceProcAddr = nullptr;
    memset(&g, 0, sizeof g);
}

void vk_shutdown(void) {
    if (g.dev && g.recording) {
        vkEndCommandBuffer(g.cmd);
        g.recording = 0;
    }
    if (g.dev) present_pending();
    vk_shutdown_impl();
}

int make_targets(const gfx_view *v);

// The renderer skips the rest of a frame whose targets could not be made, so the frame begun for it
// is closed here; else the backend would stay "inside a frame" and refuse stage layers and read-backs.
int vk_set_targets(const gfx_view *v) {
    int r = make_targets(v);
    if (r != 0 && g.recording) {
        vkEndCommandBuffer(g.cmd);
        g.recording = 0;
    }
    return r;
}

int make_targets(const gfx_view *v) {
    wait_frame();
    vkDeviceWaitIdle(g.dev);
    release_targets();
    int w = v->width * v->scale, h = v->height * v->scale;
    if (w <= 0 || h <= 0 || (uint32_t)w > g.max_dim || (uint32_t)h > g.max_dim) {
        gfx_log("Vulkan: a %d x %d target is beyond the device's %u", w, h, g.max_dim);
        return -1;
    }
    const VkImageUsageFlags U = VK_IMAGE_USAGE_COLOR_ATTACHMENT_BIT | VK_IMAGE_USAGE_SAMPLED_BIT |
                                VK_IMAGE_USAGE_TRANSFER_SRC_BIT | VK_IMAGE_USAGE_TRANSFER_DST_BIT;
    bool ok =
        make_image(&g.sprites, VK_FORMAT_R32_UINT, w, h, 1, U | VK_IMAGE_USAGE_INPUT_ATTACHMENT_BIT) &&
        make_image(&g.sprites_hd, VK_FORMAT_R8G8B8A8_UNORM, w, h, 1, U) &&
        make_image(&g.sprites_depth, VK_FORMAT_D32_SFLOAT, w, h, 1,
                   VK_IMAGE_USAGE_DEPTH_STENCIL_ATTACHMENT_BIT) &&
        make_image(&g.composite, VK_FORMAT_R8G8B8A8_UNORM, w, h, 1, U) &&
        make_image(&g.layers, VK_FORMAT_R32G32B32A32_UINT, v->width, v->height, 1, U) &&
        make_buffer(&g.readback, (VkDeviceSize)w * (VkDeviceSize)h * 4, VK_BUFFER_USAGE_TRANSFER_DST_BIT);
    if (ok) {
        VkImageView both[3] = {g.sprites.view, g.sprites_hd.view, g.sprites_depth.view};
        g.fb_sprites = made(vkCreateFramebuffer,
                            VkFramebufferCreateInfo{VK_STRUCTURE_TYPE_FRAMEBUFFER_CREATE_INFO, nullptr, 0,
                                                    g.rp_sprites, 3, both, (uint32_t)w, (uint32_t)h, 1});
        g.fb_composite = make_framebuffer(g.rp_compose, g.composite.view, (uint32_t)w, (uint32_t)h);
        g.fb_layers = make_framebuffer(g.rp_layers, g.layers.view, (uint32_t)v->width, (uint32_t)v->height);
        ok = g.fb_sprites && g.fb_composite && g.fb_layers;
    }
    if (!ok) {
        gfx_log("Vulkan: the %d x %d targets could not be made", w, h);
        release_targets();
        return -1;
    }
    if (g.compose_scale != v->scale) {
        // The sprite and compose shaders take the scale as a specialisation constant.
        int32_t scale = v->scale;
        float fscale = (float)v->scale;
        VkSpecializationMapEntry entry = {0, 0, 4};
        VkSpecializationInfo spec = {1, &entry, 4, &scale}, fspec = {1, &entry, 4, &fscale};
        VkPipeline p =
            pipeline(g.mod_compose_vert, g.mod_compose_frag, g.pl_compose, g.rp_compose, false, &spec);
        VkPipeline q =
            pipeline(g.mod_quad_vert, g.mod_quad_frag, g.pl_sprites, g.rp_sprites, true, &fspec, 2);
        VkPipeline r =
            pipeline(g.mod_compose_vert, g.mod_compose_ranked_frag, g.pl_compose, g.rp_compose, false, &spec);
        VkPipeline qc = pipeline(g.mod_quad_vert, g.mod_quad_console_frag, g.pl_sprites, g.rp_sprites, true,
                                 &fspec, 2, !g.independent_blend);
        if (!p || !q || !r || !qc) {
            if (p) vkDestroyPipeline(g.dev, p, nullptr);
            if (q) vkDestroyPipeline(g.dev, q, nullptr);
            if (r) vkDestroyPipeline(g.dev, r, nullptr);
            if (qc) vkDestroyPipeline(g.dev, qc, nullptr);
            gfx_log("Vulkan: the pipelines for scale %d could not be made", v->scale);
            release_targets();
            return -1;
        }
        if (g.pipe_compose) vkDestroyPipeline(g.dev, g.pipe_compose, nullptr);
        if (g.pipe_sprites) vkDestroyPipeline(g.dev, g.pipe_sprites, nullptr);
        if (g.pipe_compose_ranked) vkDestroyPipeline(g.dev, g.pipe_compose_ranked, nullptr);
        if (g.pipe_sprites_console) vkDestroyPipeline(g.dev, g.pipe_sprites_console, nullptr);
        g.pipe_compose_ranked = r;
        g.pipe_sprites_console = qc;
        g.pipe_compose = p;
        g.pipe_sprites = q;
        drop_variants();  // made again at the new scale when a frame needs them
        g.compose_scale = v->scale;
    }
    g.tw = w, g.th = h;
    g.view = *v;
    // A new sprite target starts empty; the composite starts black until the first compose.
    g.sprites_hd_drawn = 0;
    VkCommandBuffer c = once_begin();
    VkClearColorValue zero = {};
    VkImageSubresourceRange range = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 1, 0, 1};
    const image *targets[4] = {&g.sprites, &g.sprites_hd, &g.composite, &g.layers};
    for (const image *im : targets) {
        to_transfer_dst(c, *im, true);
        vkCmdClearColorImage(c, im->img, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, &zero, 1, &range);
        to_sampled(c, *im);
    }
    if (!once_end()) return -1;
    write_image_desc(g.ds_sprites, 5, VK_DESCRIPTOR_TYPE_INPUT_ATTACHMENT, g.sprites.view,
                     VK_IMAGE_LAYOUT_GENERAL, VK_NULL_HANDLE);
    write_image_desc(g.ds_compose, 0, VK_DESCRIPTOR_TYPE_COMBINED_IMAGE_SAMPLER, g.sprites.view,
                     VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL, g.nearest);
    write_image_desc(g.ds_compose, 3, VK_DESCRIPTOR_TYPE_COMBINED_IMAGE_SAMPLER, g.layers.view,
                     VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL, g.nearest);
    write_image_desc(g.ds_compose, 5, VK_DESCRIPTOR_TYPE_COMBINED_IMAGE_SAMPLER, g.sprites_hd.view,
                     VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL, g.nearest);
    write_image_desc(g.ds_present, 0, VK_DESCRIPTOR_TYPE_COMBINED_IMAGE_SAMPLER, g.composite.view,
                     VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL, g.linear);
    return 0;
}

int vk_begin_frame(void) {
    int w = 0, h = 0;
    sdlx_GetWindowSizeInPixels(g.win, &w, &h);
    if (w <= 0 || h <= 0 || g.lost) return 1;
    wait_frame();
    if (g.lost) return 1;
    take_builds();  // no frame is in flight: the cache may let a pipeline go
    present_pending();
    if (g.movie_free && !g.movie_show) {
        vkDeviceWaitIdle(g.dev);
        free_image(&g.movie);
        free_buffer(&g.movie_staging);
    }
    g.movie_free = 0;
    // The surface may fix an extent of its own, so a new size is judged by the drawable.
    if (g.vsync != g_vsync_wanted || g.swap_dirty || !g.swap || g.made_w != w || g.made_h != h) {
        int r = make_swapchain();
        if (r <= 0 && !g.swap) return 1;
    }
    if (g.win_fb > 0) window_image();
    begin_once(g.cmd);
    g.recording = 1;
    g.acquired = 0;
    g.win_drawn = 0;
    return 0;
}

void vk_upload(const gfx_snapshot *s, int with_zfx1) {
    // The frame in flight has finished (begin_frame), so the memories can be written in place.
    if (with_zfx1) memcpy(g.vram1.map, s->zfx1_vram, GFX_ZFX1_VRAM_SIZE);
    memcpy(g.vram2.map, s->zfx2_vram, GFX_ZFX2_VRAM_SIZE);
    memcpy(g.cram.map, s->zfx2_cram, GFX_ZFX2_CRAM_SIZE);
    memcpy(g.cram_copy, s->zfx2_cram, sizeof g.cram_copy);
}

void set_viewport(VkCommandBuffer c, int x, int y, int w, int h) {
    VkViewport vp = {(float)x, (float)y, (float)w, (float)h, 0.0f, 1.0f};
    VkRect2D sc = {{x, y}, {(uint32_t)w, (uint32_t)h}};
    vkCmdSetViewport(c, 0, 1, &vp);
    vkCmdSetScissor(c, 0, 1, &sc);
}

// What of the HD path the quads of an HD run take (HD_PATH_*): a quad the shader draws as console art
// (no slot, untextured, a slot beyond the entries' binding), and the paths of its atlas entry. Every
// path while the pipelines are not cut to variants.
uint32_t hd_paths(const gfx_quad *q, const gfx_quad_run &run) {
    if (!gfx_quad_variants) return HD_PATH_ALL;
    uint32_t paths = 0;
    for (int i = run.first; i < run.first + run.count && paths != HD_PATH_ALL; i++) {
        uint32_t slot = q[i].hd[0] - 1;
        if (q[i].hd[0] == 0 || (q[i].flags >> 8 & 0xFF) != 0 || slot >= (uint32_t)g.hd_ents_bound)
            paths |= HD_PATH_CONSOLE;
        else
            paths |= g.hd_ent_paths[slot];
    }
    return paths;
}

struct quad_push {
    int32_t first;  // unused: a draw's first quad is its first instance
    float scale;
    float size[2];
};

VkPipeline variant(const gfx_compose_key *k, int ranked, int scale, bool make);

// The pipeline of a variant key: an HD pipeline for HD draws (below), else the console pipeline of the key,
// made on first use at this scale (the general console pipeline when that fails). A console draw
// leaves the HD colours alone (where the device allows a write mask of their own): its frame-buffer
// word has bit 17 clear, so the compose pass does not read them there.
VkPipeline sprite_pipeline(uint32_t key) {
    if (key & GFX_QV_HD) {
        // An HD run takes the HD pipeline made for its console paths once the worker has made it (so
        // a scene change into HD art waits for no compile), the general HD pipeline until then.
        if (key == (GFX_QV_GENERAL | GFX_QV_HD | HD_PATH_ALL << HD_PATH_SHIFT) || g.variants_failed)
            return g.pipe_sprites;
        gfx_compose_key k = {};
        k.frame = key;
        VkPipeline p = variant(&k, FORM_HD_SPRITES, g.view.scale, true);
        return p ? p : g.pipe_sprites;
    }
    if (key == GFX_QV_GENERAL) return g.pipe_sprites_console;
    VkPipeline &p = g.pipe_var[key];
    if (!p && !g.var_failed[key]) {
        struct {
            float scale;
            uint32_t key;
        } data = {(float)g.view.scale, key};
        VkSpecializationMapEntry entries[2] = {{0, 0, 4}, {1, 4, 4}};
        VkSpecializationInfo spec = {2, entries, sizeof data, &data};
        p = pipeline(g.mod_quad_vert, g.mod_quad_console_frag, g.pl_sprites, g.rp_sprites, true, &spec, 2,
                     !g.independent_blend);
        if (!p) {
            g.var_failed[key] = 1;
            gfx_log("Vulkan: the sprite pipeline of variant 0x%x could not be made", (unsigned)key);
        }
    }
    return p ? p : g.pipe_sprites_console;
}

void vk_sprite_pass(const gfx_sprite_list *list) {
    if (!g.recording || !g.fb_sprites) return;
    int n = gfx_quads_build(list, (gfx_quad *)g.quads.map, g.quad_first);
    gfx_quads_front_to_back(list, (gfx_quad *)g.quads.map, n, g.quad_first);
    gfx_quads_lookup_tables((gfx_quad *)g.quads.map, n, (const uint8_t *)g.vram1.map);
    VkClearValue clear[3] = {};
    clear[2].depthStencil = {1.0f, 0};
    VkRenderPassBeginInfo rb = {};
    rb.sType = VK_STRUCTURE_TYPE_RENDER_PASS_BEGIN_INFO;
    rb.renderPass = g.rp_sprites;
    rb.framebuffer = g.fb_sprites;
    rb.renderArea = {{0, 0}, {(uint32_t)g.tw, (uint32_t)g.th}};
    rb.clearValueCount = 3;
    rb.pClearValues = clear;
    vkCmdBeginRenderPass(g.cmd, &rb, VK_SUBPASS_CONTENTS_INLINE);
    g.sprites_hd_drawn = 0;
    if (n > 0) {
        const gfx_quad *quads = (const gfx_quad *)g.quads.map;
        // The compose pass reads the HD sprite colours only when some quad of the layer has HD art.
        bool hd = false;
        for (int i = 0; i < n && !hd; i++) hd = quads[i].hd[0] != 0;
        g.sprites_hd_drawn = hd;
        vkCmdBindDescriptorSets(g.cmd, VK_PIPELINE_BIND_POINT_GRAPHICS, g.pl_sprites, 0, 1, &g.ds_sprites, 0,
                                nullptr);
        set_viewport(g.cmd, 0, 0, g.tw, g.th);
        VkDeviceSize at = 0;
        vkCmdBindVertexBuffers(g.cmd, 0, 1, &g.quads.buf, &at);
        quad_push pc = {0, (float)g.view.scale, {(float)list->width, (float)list->height}};
        vkCmdPushConstants(g.cmd, g.pl_sprites, VK_SHADER_STAGE_VERTEX_BIT | VK_SHADER_STAGE_FRAGMENT_BIT, 0,
                           sizeof pc, &pc);
        bool drawn = false;
        VkPipeline bound = VK_NULL_HANDLE;
        for (int b = 0; b < list->batch_count; b++) {
            int first = g.quad_first[b], count = g.quad_first[b + 1] - first;
            if (count <= 0) continue;
            if (list->batch[b].reads_below && drawn) {
                // The draw reads the pixels the earlier draws wrote.
                VkMemoryBarrier mb = {};
                mb.sType = VK_STRUCTURE_TYPE_MEMORY_BARRIER;
                mb.srcAccessMask = VK_ACCESS_COLOR_ATTACHMENT_WRITE_BIT;
                mb.dstAccessMask = VK_ACCESS_INPUT_ATTACHMENT_READ_BIT;
                vkCmdPipelineBarrier(g.cmd, VK_PIPELINE_STAGE_COLOR_ATTACHMENT_OUTPUT_BIT,
                                     VK_PIPELINE_STAGE_FRAGMENT_SHADER_BIT, VK_DEPENDENCY_BY_REGION_BIT, 1,
                                     &mb, 0, nullptr, 0, nullptr);
            }
            int runs = gfx_quad_runs(quads, first, count, 1, g.runs);
            for (int r = 0; r < runs; r++) {
                if (g.runs[r].key & GFX_QV_HD) g.runs[r].key |= hd_paths(quads, g.runs[r]) << HD_PATH_SHIFT;
                VkPipeline p = sprite_pipeline(g.runs[r].key);
                if (p != bound) {
                    vkCmdBindPipeline(g.cmd, VK_PIPELINE_BIND_POINT_GRAPHICS, p);
                    bound = p;
                }
                vkCmdDraw(g.cmd, 4, (uint32_t)g.runs[r].count, 0, (uint32_t)g.runs[r].first);
            }
            drawn = true;
        }
    }
    vkCmdEndRenderPass(g.cmd);
}

void screen_pass(VkRenderPass rp, VkFramebuffer fb, VkPipeline pipe, int w, int h, int32_t scale,
                 int32_t pre) {
    VkRenderPassBeginInfo rb = {};
    rb.sType = VK_STRUCTURE_TYPE_RENDER_PASS_BEGIN_INFO;
    rb.renderPass = rp;
    rb.framebuffer = fb;
    rb.renderArea = {{0, 0}, {(uint32_t)w, (uint32_t)h}};
    vkCmdBeginRenderPass(g.cmd, &rb, VK_SUBPASS_CONTENTS_INLINE);
    vkCmdBindPipeline(g.cmd, VK_PIPELINE_BIND_POINT_GRAPHICS, pipe);
    vkCmdBindDescriptorSets(g.cmd, VK_PIPELINE_BIND_POINT_GRAPHICS, g.pl_compose, 0, 1, &g.ds_compose, 0,
                            nullptr);
    set_viewport(g.cmd, 0, 0, w, h);
    int32_t pc[2] = {scale, pre};
    vkCmdPushConstants(g.cmd, g.pl_compose, VK_SHADER_STAGE_FRAGMENT_BIT, 0, sizeof pc, pc);
    vkCmdDraw(g.cmd, 3, 1, 0, 0);
    vkCmdEndRenderPass(g.cmd);
}

// The layer (scale 0) or compose pipeline, ranked or general, for frame state k, its state and scale
// as specialisation constants; null when it cannot be made. The ranked compose pipeline of scale 1
// ranks the layers itself (ONE_PASS) and needs no layer pass. Form FORM_HD_SPRITES is the HD sprite
// pipeline of the quad variant key in k->frame, its console paths cut to the key's. It reads only
// what init made, so the worker thread calls it.
VkPipeline make_variant(const gfx_compose_key *k, int ranked, int scale) {
    if (ranked == FORM_HD_SPRITES) {
        struct {
            float scale;
            uint32_t key;
            uint32_t paths;
        } data = {(float)scale, k->frame & (GFX_QV_HD - 1), k->frame >> HD_PATH_SHIFT & HD_PATH_ALL};
        VkSpecializationMapEntry entries[3] = {{0, 0, 4}, {1, 4, 4}, {2, 8, 4}};
        VkSpecializationInfo spec = {3, entries, sizeof data, &data};
        return pipeline(g.mod_quad_vert, g.mod_quad_frag, g.pl_sprites, g.rp_sprites, true, &spec, 2);
    }
    uint32_t data[7] = {
        (uint32_t)(scale ? scale : 1), k->frame, k->win, k->layer[0], k->layer[1], k->layer[2], k->layer[3]};
    VkSpecializationMapEntry entries[7];
    for (uint32_t i = 0; i < 7; i++) entries[i] = {i, 4 * i, 4};
    VkSpecializationInfo spec = {7, entries, sizeof data, data};
    VkShaderModule fs = !scale       ? (ranked ? g.mod_layers_ranked_frag : g.mod_layers_frag)
                        : !ranked    ? g.mod_compose_frag
                        : scale == 1 ? g.mod_compose_one_frag
                                     : g.mod_compose_ranked_frag;
    return pipeline(g.mod_compose_vert, fs, g.pl_compose, scale ? g.rp_compose : g.rp_layers, false, &spec);
}

void *build_thread(void *) {
    builder &b = g_build;
    pthread_mutex_lock(&b.mx);
    while (!b.quit) {
        build_job *job = nullptr;
        // The newest first: after a quick run of scenes the one on screen is the one asked last.
        for (auto &j : b.jobs)
            if (j.state == BUILD_QUEUED && (!job || j.asked > job->asked)) job = &j;
        if (!job) {
            pthread_cond_wait(&b.cv, &b.mx);
            continue;
        }
        job->state = BUILD_BUSY;
        gfx_compose_key key = job->key;
        int ranked = job->ranked, scale = job->scale;
        pthread_mutex_unlock(&b.mx);
        VkPipeline p = make_variant(&key, ranked, scale);
        pthread_mutex_lock(&b.mx);
        job->pipe = p;
        job->state = p ? BUILD_MADE : BUILD_FAILED;
        pthread_cond_broadcast(&b.done);
    }
    pthread_mutex_unlock(&b.mx);
    return nullptr;
}

// Puts a made pipeline into the cache in place of the least recently used one. Only between frames
// or while recording after the previous frame's fence, so the one let go is no longer in use.
void keep_variant(const gfx_compose_key *k, int ranked, int scale, VkPipeline p) {
    vk_state::variant *slot = &g.variants[0];
    for (auto &v : g.variants)
        if (v.used < slot->used) slot = &v;
    if (slot->pipe) vkDestroyPipeline(g.dev, slot->pipe, nullptr);
    *slot = {*k, ranked, scale, p, ++g.variant_clock};
}

void variants_fail() {
    if (!g.variants_failed)
        gfx_log("Vulkan: a pipeline for the frame state could not be made; the general ones draw");
    g.variants_failed = 1;
}

// At begin_frame, after the previous frame's fence: what the worker has made goes into the cache.
void take_builds() {
    builder &b = g_build;
    pthread_mutex_lock(&b.mx);
    for (auto &j : b.jobs) {
        if (j.state == BUILD_MADE) {
            if (g.variants_failed)
                vkDestroyPipeline(g.dev, j.pipe, nullptr);
            else
                keep_variant(&j.key, j.ranked, j.scale, j.pipe);
        } else if (j.state == BUILD_FAILED) {
            variants_fail();
        } else {
            continue;
        }
        j = {};
    }
    pthread_mutex_unlock(&b.mx);
}

// Asks the worker for a pipeline, unless it is asked for already or every slot is taken (a later
// frame of the state asks again). Without a worker the pipeline is made here and kept.
void ask_build(const gfx_compose_key *k, int ranked, int scale) {
    builder &b = g_build;
    if (!b.running) {
        VkPipeline p = make_variant(k, ranked, scale);
        if (p)
            keep_variant(k, ranked, scale, p);
        else
            variants_fail();
        return;
    }
    pthread_mutex_lock(&b.mx);
    build_job *slot = nullptr;
    bool asked = false;
    for (auto &j : b.jobs) {
        if (j.state == BUILD_FREE) {
            if (!slot) slot = &j;
        } else if (j.ranked == ranked && j.scale == scale && memcmp(&j.key, k, sizeof *k) == 0) {
            asked = true;
        }
    }
    if (!asked && slot) {
        *slot = {*k, ranked, scale, BUILD_QUEUED, VK_NULL_HANDLE, ++b.clock};
        pthread_cond_signal(&b.cv);
    }
    pthread_mutex_unlock(&b.mx);
}

void start_builder() {
    builder &b = g_build;
    b.quit = 0;
    for (auto &j : b.jobs) j = {};
    b.running = pthread_create(&b.thread, nullptr, build_thread, nullptr) == 0;
}

// Joins the worker (after the pipeline it is making) and destroys what it made that was not taken.
void stop_builder() {
    builder &b = g_build;
    if (b.running) {
        pthread_mutex_lock(&b.mx);
        b.quit = 1;
        pthread_cond_signal(&b.cv);
        pthread_mutex_unlock(&b.mx);
        pthread_join(b.thread, nullptr);
        b.running = 0;
    }
    for (auto &j : b.jobs) {
        if (j.state == BUILD_MADE && g.dev) vkDestroyPipeline(g.dev, j.pipe, nullptr);
        j = {};
    }
}

// The cached pipeline for frame state k; when there is none and make is set, asks for it to be made
// (a frame after it is ready draws with it). Null until then.
VkPipeline variant(const gfx_compose_key *k, int ranked, int scale, bool make) {
    for (auto &v : g.variants) {
        if (v.pipe && v.ranked == ranked && v.scale == scale && memcmp(&v.key, k, sizeof *k) == 0) {
            v.used = ++g.variant_clock;
            return v.pipe;
        }
    }
    if (make) ask_build(k, ranked, scale);
    return VK_NULL_HANDLE;
}

void vk_compose_pass(const gfx_zfx2_params *p) {
    if (!g.recording || !g.fb_composite) return;
    g.sprite_cram_offset = p->prm[9];
    memcpy(g.params.map, p->prm, sizeof p->prm);
    // HD layers differ inside a console pixel: they are never ranked in the layer pass. hd_art: per
    // layer which HD art it may show (bit 0 characters of the tile map, 1 a bitmap image, 2 stage
    // layers). Above scale 1 the layer pass gives a whole-pixel layer's console pixel and notes which
    // HD image of the tile map or bitmap covers it and where (in the layer's word), so the compose pass only
    // samples the image per output pixel; stage layers, and every HD layer at scale 1, the compose pass
    // reads itself.
    int hd = 0, stage = 0;
    uint32_t hd_art[4];
    for (int l = 0; l < 4; l++) {
        const uint32_t *b = &p->prm[GFX_LAYER_BASE + 64 * l];
        hd_art[l] = ((g.hd_tile_layers >> l) & 1) | (b[30] != 0) << 1 | (l < 2 && b[32]) << 2;
        if (hd_art[l]) hd |= 1 << l;
        if (hd_art[l] & 4) stage |= 1 << l;
    }
    int pre = gfx_layer_prepass(p, g.view.scale, g.view.scale > 1 && !vk_test_no_hd_notes ? stage : hd);
    int notes = pre & hd & 15;
    if (notes) pre = (pre & ~GFX_CONSOLE_COMPOSE) | notes << 8;
    bool ranked = (pre & GFX_CONSOLE_COMPOSE) != 0;
    VkPipeline layers = ranked ? g.pipe_layers_ranked : g.pipe_layers;
    VkPipeline compose = ranked ? g.pipe_compose_ranked : g.pipe_compose;
    gfx_compose_key key;
    gfx_compose_key_of(p, &key);
    if (key.frame && !g.variants_failed) {
        // The layers the layer pass gives, and those of them it notes HD images for.
        if (!ranked) key.win |= (uint32_t)(pre & 15) << 16 | (uint32_t)notes << 20;
        bool one = ranked && g.view.scale == 1;
        if (!g.sprites_hd_drawn) key.frame |= 1u << 30;  // the compose pass needs no HD sprite path
        for (int l = 0; l < 4; l++)
            if (key.layer[l]) key.layer[l] |= hd_art[l] << 24;  // the HD paths the layer's pixels take
        bool make = memcmp(&key, &g.last_key, sizeof key) == 0;
        g.last_key = key;
        gfx_compose_key lk = key;
        lk.frame &= ~(1u << 30);  // the layer pass has no sprites
        // Both are asked for in the same frame.
        VkPipeline l = one || !pre ? layers : variant(&lk, ranked, 0, make);
        VkPipeline c = variant(&key, ranked, g.view.scale, make);
        if (l && c && !g.variants_failed) {
            layers = l, compose = c, g.state_frames++;
            if (one) pre = 0;
        }
    }
    if (pre) screen_pass(g.rp_layers, g.fb_layers, layers, g.view.width, g.view.height, 1, pre);
    screen_pass(g.rp_compose, g.fb_composite, compose, g.tw, g.th, g.view.scale, pre);
    g.composed = 1;
}

void vk_drawable_size(int *w, int *h) {
    *w = *h = 0;
    sdlx_GetWindowSizeInPixels(g.win, w, h);
}

void vk_present_pass(int, int) {
    if (!g.recording) return;
    // The target: the window image on the window framebuffer path, else the acquired swap-chain image.
    bool window = g.win_fb > 0 && g.fb_window;
    VkRenderPass rp = g.rp_window;
    VkFramebuffer fb = g.fb_window;
    VkPipeline pipe = g.pipe_window;
    int dw = g.win_img.w, dh = g.win_img.h;
    if (!window) {
        if (!g.swap) return;
        VkResult r = vkAcquireNextImageKHR(g.dev, g.swap, 1000000000ull, g.sem_acquire, VK_NULL_HANDLE,
                                           &g.image_index);
        if (r == VK_ERROR_OUT_OF_DATE_KHR) {
            // The window changed under us: the next frame makes a new swap chain.
            g.swap_dirty = 1;
            return;
        }
        if (r == VK_SUBOPTIMAL_KHR)
            g.swap_dirty = 1;
        else if (r != VK_SUCCESS) {
            check_lost(r);
            return;
        }
        g.acquired = 1;
        rp = g.rp_present, fb = g.swap_fb[g.image_index], pipe = g.pipe_present;
        dw = (int)g.swap_extent.width, dh = (int)g.swap_extent.height;
    }
    VkClearValue black = {};
    black.color.float32[3] = 1.0f;
    VkRenderPassBeginInfo rb = {};
    rb.sType = VK_STRUCTURE_TYPE_RENDER_PASS_BEGIN_INFO;
    rb.renderPass = rp;
    rb.framebuffer = fb;
    rb.renderArea = {{0, 0}, {(uint32_t)dw, (uint32_t)dh}};
    rb.clearValueCount = 1;
    rb.pClearValues = &black;
    vkCmdBeginRenderPass(g.cmd, &rb, VK_SUBPASS_CONTENTS_INLINE);
    int x, y, w, h;
    VkDescriptorSet set = VK_NULL_HANDLE;
    if (g.movie_show && g.movie.img) {
        // The movie picture keeps its own shape.
        gfx_fit((double)g.movie.w / (double)g.movie.h, dw, dh, &x, &y, &w, &h);
        set = g.ds_movie;
    } else if (g.composed && gfx_view_aspect(&g.view) > 0) {
        gfx_fit(gfx_view_aspect(&g.view), dw, dh, &x, &y, &w, &h);
        set = g.ds_present;
    }
    if (set && w > 0 && h > 0) {
        vkCmdBindPipeline(g.cmd, VK_PIPELINE_BIND_POINT_GRAPHICS, pipe);
        vkCmdBindDescriptorSets(g.cmd, VK_PIPELINE_BIND_POINT_GRAPHICS, g.pl_present, 0, 1, &set, 0, nullptr);
        set_viewport(g.cmd, x, y, w, h);
        vkCmdDraw(g.cmd, 3, 1, 0, 0);
    }
    vkCmdEndRenderPass(g.cmd);
    if (window) window_copy();
}

void vk_end_frame(void) {
    if (!g.recording) return;
    g.recording = 0;
    vkEndCommandBuffer(g.cmd);
    VkPipelineStageFlags wait_stage = VK_PIPELINE_STAGE_COLOR_ATTACHMENT_OUTPUT_BIT;
    VkSubmitInfo si = {};
    si.sType = VK_STRUCTURE_TYPE_SUBMIT_INFO;
    si.commandBufferCount = 1;
    si.pCommandBuffers = &g.cmd;
    if (g.acquired) {
        si.waitSemaphoreCount = 1;
        si.pWaitSemaphores = &g.sem_acquire;
        si.pWaitDstStageMask = &wait_stage;
        si.signalSemaphoreCount = 1;
        si.pSignalSemaphores = &g.sem_done[g.image_index];
    }
    vkResetFences(g.dev, 1, &g.fence);
    VkResult r = vkQueueSubmit(g.queue, 1, &si, g.fence);
    if (r != VK_SUCCESS) {
        check_lost(r);
        fail("vkQueueSubmit", r);
        return;
    }
    g.in_flight = 1;
    g.pending_present = g.acquired || g.win_drawn;
}

// A frame drawn into the window image stays pending: showing it means waiting for its fence, so it is
// shown by the next begin_frame (which waits for that fence anyway, before the window image and the
// framebuffer's memory are written again), vk_finish or shutdown, and the caller's next frame runs
// while the device draws this one. The swap chain's present does not wait, so it goes now.
void vk_present(void) {
    if (g.pending_present && g.win_drawn) return;
    present_pending();
}

// Copies a sampled colour image (or part of one) into the read-back memory. The image must be in the
// shader-read layout and returns to it.
uint8_t *read_image(const image &im, int layer, int x, int y, int w, int h, int texel_bytes) {
    VkDeviceSize bytes = (VkDeviceSize)w * (VkDeviceSize)h * (VkDeviceSize)texel_bytes;
    buffer tmp;
    if (!make_buffer(&tmp, bytes, VK_BUFFER_USAGE_TRANSFER_DST_BIT)) return nullptr;
    VkCommandBuffer c = once_begin();
    barrier(c, im.img, (uint32_t)im.layers, VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL,
            VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL,
            VK_ACCESS_COLOR_ATTACHMENT_WRITE_BIT | VK_ACCESS_TRANSFER_WRITE_BIT, VK_ACCESS_TRANSFER_READ_BIT,
            VK_PIPELINE_STAGE_COLOR_ATTACHMENT_OUTPUT_BIT | VK_PIPELINE_STAGE_TRANSFER_BIT,
            VK_PIPELINE_STAGE_TRANSFER_BIT);
    VkBufferImageCopy region = {};
    region.imageSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, 0, (uint32_t)layer, 1};
    region.imageOffset = {x, y, 0};
    region.imageExtent = {(uint32_t)w, (uint32_t)h, 1};
    vkCmdCopyImageToBuffer(c, im.img, VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL, tmp.buf, 1, &region);
    barrier(c, im.img, (uint32_t)im.layers, VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL,
            VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL, VK_ACCESS_TRANSFER_READ_BIT, VK_ACCESS_SHADER_READ_BIT,
            VK_PIPELINE_STAGE_TRANSFER_BIT, VK_PIPELINE_STAGE_FRAGMENT_SHADER_BIT);
    uint8_t *out = nullptr;
    if (once_end()) {
        out = (uint8_t *)malloc((size_t)bytes);
        if (out) memcpy(out, tmp.map, (size_t)bytes);
    }
    free_buffer(&tmp);
    return out;
}

uint8_t *vk_read_composite(int *w, int *h) {
    if (!g.composed || g.recording) return nullptr;
    uint8_t *px = read_image(g.composite, 0, 0, 0, g.tw, g.th, 4);
    if (px) *w = g.tw, *h = g.th;
    return px;
}

uint8_t *vk_read_sprites(int *w, int *h) {
    if (!g.sprites.img || g.recording) return nullptr;
    uint32_t *raw = (uint32_t *)read_image(g.sprites, 0, 0, 0, g.tw, g.th, 4);
    if (!raw) return nullptr;
    size_t n = (size_t)g.tw * (size_t)g.th;
    uint8_t *px = (uint8_t *)raw;  // decoded in place: each word becomes its four bytes
    gfx_sprite_words_rgba(raw, n, g.cram_copy, g.sprite_cram_offset, px);
    *w = g.tw, *h = g.th;
    return px;
}

int vk_debug_messages(void) {
    pthread_mutex_lock(&g_msgs_mx);
    int n = gfx_msgs_flush(&g.msgs, "Vulkan", "validation");
    pthread_mutex_unlock(&g_msgs_mx);
    return n;
}

// ---- HD atlas ----

int vk_hd_setup(int layers) {
    if (!g.dev || g.lost) return -1;
    wait_frame();
    vkDeviceWaitIdle(g.dev);
    free_hd();
    bind_hd();
    if (layers < 1 || (uint32_t)layers > g.max_layers || g.max_dim < ATLAS_SIZE) {
        gfx_log("Vulkan: an HD atlas of %d layers is beyond the device (%u layers)", layers, g.max_layers);
        return -1;
    }
    const VkBufferUsageFlags SB = VK_BUFFER_USAGE_STORAGE_BUFFER_BIT;
    bool ok = make_image(&g.atlas, VK_FORMAT_R8G8B8A8_UNORM, (int)ATLAS_SIZE, (int)ATLAS_SIZE, layers,
                         VK_IMAGE_USAGE_SAMPLED_BIT | VK_IMAGE_USAGE_TRANSFER_DST_BIT |
                             VK_IMAGE_USAGE_TRANSFER_SRC_BIT) &&
              make_buffer(&g.staging[0], STAGING_SIZE, VK_BUFFER_USAGE_TRANSFER_SRC_BIT) &&
              make_buffer(&g.staging[1], STAGING_SIZE, VK_BUFFER_USAGE_TRANSFER_SRC_BIT) &&
              make_buffer(&g.hd_entries, (VkDeviceSize)HD_ENTRIES * 16, SB) &&
              make_buffer(&g.hd_palette, (VkDeviceSize)HD_PALETTE * 4, SB) &&
              make_buffer(&g.hd_tiles, (VkDeviceSize)HD_TILE_MAP * 4, SB);
    if (ok) {
        VkCommandBuffer c = once_begin();
        VkClearColorValue zero = {};
        VkImageSubresourceRange range = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 1, 0, (uint32_t)layers};
        to_transfer_dst(c, g.atlas, true);
        vkCmdClearColorImage(c, g.atlas.img, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, &zero, 1, &range);
        to_sampled(c, g.atlas);
        ok = once_end();
    }
    if (!ok) {
        free_hd();
        bind_hd();
        return -1;
    }
    bind_hd();
    g.staging_next = 0;
    g.hd_uploaded = g.hd_skipped = 0;
    gfx_log("HD texture atlas: %d x %d^2 RGBA8 (%d MB)", layers, (int)ATLAS_SIZE, layers * 16);
    return 0;
}

void vk_hd_frame(const gfx_hd_frame *f) {
    if (!f || !g.atlas.img) return;
    if (f->upload_count > 0 && f->uploads && g.atlas.layers >= 2 && g.recording) {
        const vk_hd_upload *u = (const vk_hd_upload *)f->uploads;
        int count = f->upload_count < HD_UPLOADS ? f->upload_count : HD_UPLOADS;
        buffer &st = g.staging[g.staging_next];
        g.staging_next ^= 1;
        static VkBufferImageCopy regions[HD_UPLOADS];
        int nr = 0;
        VkDeviceSize used = 0;
        for (int i = 0; i < count; i++) {
            const vk_hd_upload &r = u[i];
            VkDeviceSize at = (used + 15) & ~(VkDeviceSize)15;
            VkDeviceSize bytes = (VkDeviceSize)(r.w > 0 ? r.w : 0) * (VkDeviceSize)(r.h > 0 ? r.h : 0) * 4;
            // A record that names no layer of the atlas, lies outside it or does not fit in the rest
            // of the staging memory is skipped; its image stays missing until the next atlas reset.
            bool bad = r.layer < 0 || r.layer >= g.atlas.layers || bytes == 0 || !r.pixels || r.x < 0 ||
                       r.y < 0 || (int64_t)r.x + r.w > (int64_t)ATLAS_SIZE ||
                       (int64_t)r.y + r.h > (int64_t)ATLAS_SIZE || at + bytes > STAGING_SIZE;
            if (bad) {
                g.hd_skipped++;
                continue;
            }
            memcpy((uint8_t *)st.map + at, r.pixels, (size_t)bytes);
            VkBufferImageCopy &reg = regions[nr++];
            memset(&reg, 0, sizeof reg);
            reg.bufferOffset = at;
            reg.imageSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, 0, (uint32_t)r.layer, 1};
            reg.imageOffset = {r.x, r.y, 0};
            reg.imageExtent = {(uint32_t)r.w, (uint32_t)r.h, 1};
            used = at + bytes;
            g.hd_uploaded++;
        }
        if (nr > 0) {
            to_transfer_dst(g.cmd, g.atlas, false);
            vkCmdCopyBufferToImage(g.cmd, st.buf, g.atlas.img, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL,
                                   (uint32_t)nr, regions);
            to_sampled(g.cmd, g.atlas);
        }
    }
    // The storage mirrors are read only by this frame's draws, which wait for begin_frame's fence.
    if (f->entries && f->ent_lo < f->ent_hi) {
        int lo = f->ent_lo < 0 ? 0 : f->ent_lo, hi = f->ent_hi > HD_ENTRIES ? HD_ENTRIES : f->ent_hi;
        if (lo < hi)
            memcpy((uint32_t *)g.hd_entries.map + 4 * lo, f->entries + 4 * lo, (size_t)(hi - lo) * 16);
        for (int i = lo; i < hi; i++) {
            uint32_t w0 = f->entries[4 * i];
            g.hd_ent_paths[i] =
                (uint8_t)((w0 & 0x100000u ? HD_PATH_GLYPHS : 0) | ((w0 >> 8) & 0x1FFu ? HD_PATH_PALETTE : 0));
        }
    }
    if (f->palette && f->pal_lo < f->pal_hi) {
        int lo = f->pal_lo < 0 ? 0 : f->pal_lo, hi = f->pal_hi > HD_PALETTE ? HD_PALETTE : f->pal_hi;
        if (lo < hi) memcpy((uint32_t *)g.hd_palette.map + lo, f->palette + lo, (size_t)(hi - lo) * 4);
    }
    if (f->tile_map && f->tile_changed) {
        memcpy(g.hd_tiles.map, f->tile_map, (size_t)HD_TILE_MAP * 4);
        g.hd_tile_layers = 0;
        for (int i = 0; i < HD_TILE_MAP; i++)
            if (f->tile_map[i]) g.hd_tile_layers |= 1u << (i >> 14);
    }
}

// Copies pixels into a sampled image through a temporary staging buffer, outside the frame.
bool upload_image(image *im, VkFormat fmt, int w, int h, const void *px, int texel_bytes) {
    if (!im->img || im->w != w || im->h != h) {
        free_image(im);
        if (!make_image(im, fmt, w, h, 1,
                        VK_IMAGE_USAGE_SAMPLED_BIT | VK_IMAGE_USAGE_TRANSFER_DST_BIT |
                            VK_IMAGE_USAGE_TRANSFER_SRC_BIT)) {
            free_image(im);
            return false;
        }
        VkCommandBuffer c = once_begin();
        to_transfer_dst(c, *im, true);
        to_sampled(c, *im);
        if (!once_end()) return false;
    }
    VkDeviceSize bytes = (VkDeviceSize)w * (VkDeviceSize)h * (VkDeviceSize)texel_bytes;
    buffer tmp;
    if (!make_buffer(&tmp, bytes, VK_BUFFER_USAGE_TRANSFER_SRC_BIT)) return false;
    memcpy(tmp.map, px, (size_t)bytes);
    VkCommandBuffer c = once_begin();
    to_transfer_dst(c, *im, false);
    VkBufferImageCopy reg = {};
    reg.imageSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1};
    reg.imageExtent = {(uint32_t)w, (uint32_t)h, 1};
    vkCmdCopyBufferToImage(c, tmp.buf, im->img, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, 1, &reg);
    to_sampled(c, *im);
    bool ok = once_end();
    free_buffer(&tmp);
    return ok;
}

int vk_hd_bg(const gfx_hd_layers *l) {
    if (!g.dev || !l || g.lost) return -1;
    static const gfx_hd_layers none = {};
    if (!memcmp(l, &none, sizeof none)) {
        // Nothing to show: let go of the layers held.
        wait_frame();
        vkDeviceWaitIdle(g.dev);
        free_image(&g.bg_rgba);
        free_image(&g.bg_index);
        g.bg_held = 0;
        bind_hd();
        return 0;
    }
    bool sizes_ok = l->rgba && l->index && l->rgba_w > 0 && l->rgba_h > 0 && l->index_w > 0 &&
                    l->index_h > 0 && (uint32_t)l->rgba_w <= g.max_dim && (uint32_t)l->rgba_h <= g.max_dim &&
                    (uint32_t)l->index_w <= g.max_dim && (uint32_t)l->index_h <= g.max_dim;
    if (!sizes_ok) return -1;
    if (g.recording) return -1;  // only between frames
    wait_frame();
    vkDeviceWaitIdle(g.dev);
    if (!upload_image(&g.bg_rgba, VK_FORMAT_R8G8B8A8_UNORM, l->rgba_w, l->rgba_h, l->rgba, 4) ||
        !upload_image(&g.bg_index, VK_FORMAT_R16_UINT, l->index_w, l->index_h, l->index, 2)) {
        free_image(&g.bg_rgba);
        free_image(&g.bg_index);
        g.bg_held = 0;
        bind_hd();
        return -1;
    }
    g.bg_held = 1;
    bind_hd();
    return 0;
}

// ---- Movie ----

int vk_movie(const uint8_t *rgba, int w, int h, uint32_t id) {
    if (!g.dev || g.lost) return -1;
    if (!rgba || w <= 0 || h <= 0 || (uint32_t)w > g.max_dim || (uint32_t)h > g.max_dim) {
        // A picture that cannot be shown: the console picture, not the last movie picture.
        g.movie_show = 0;
        return -1;
    }
    g.movie_free = 0;
    if (g.movie_have && g.movie_id == id && g.movie.w == w && g.movie.h == h) {
        g.movie_show = 1;
        return 0;
    }
    VkDeviceSize bytes = (VkDeviceSize)w * (VkDeviceSize)h * 4;
    if (!g.movie.img || g.movie.w != w || g.movie.h != h) {
        // A new size: the images are made between frames, after the frame being recorded ends.
        vkDeviceWaitIdle(g.dev);
        free_image(&g.movie);
        free_buffer(&g.movie_staging);
        if (!make_image(&g.movie, VK_FORMAT_R8G8B8A8_UNORM, w, h, 1,
                        VK_IMAGE_USAGE_SAMPLED_BIT | VK_IMAGE_USAGE_TRANSFER_DST_BIT) ||
            !make_buffer(&g.movie_staging, bytes, VK_BUFFER_USAGE_TRANSFER_SRC_BIT)) {
            free_image(&g.movie);
            free_buffer(&g.movie_staging);
            g.movie_have = g.movie_show = 0;
            return -1;
        }
        write_image_desc(g.ds_movie, 0, VK_DESCRIPTOR_TYPE_COMBINED_IMAGE_SAMPLER, g.movie.view,
                         VK_IMAGE_LAYOUT_SHADER_READ_ONLY_OPTIMAL, g.linear);
        g.movie_have = 0;
    }
    VkCommandBuffer c = g.recording ? g.cmd : once_begin();
    memcpy(g.movie_staging.map, rgba, (size_t)bytes);
    to_transfer_dst(c, g.movie, !g.movie_have);
    VkBufferImageCopy reg = {};
    reg.imageSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1};
    reg.imageExtent = {(uint32_t)w, (uint32_t)h, 1};
    vkCmdCopyBufferToImage(c, g.movie_staging.buf, g.movie.img, VK_IMAGE_LAYOUT_TRANSFER_DST_OPTIMAL, 1,
                           &reg);
    to_sampled(c, g.movie);
    if (c == g.cmd_once && !once_end()) return -1;
    g.movie_have = 1;
    g.movie_id = id;
    g.movie_show = 1;
    g.movie_uploads++;
    return 0;
}

void vk_movie_release(void) {
    g.movie_show = 0;
    g.movie_have = 0;
    if (!g.dev) return;
    if (g.recording) {
        g.movie_free = 1;  // the frame being recorded may still show it
        return;
    }
    g.movie_free = 0;
    wait_frame();
    vkDeviceWaitIdle(g.dev);
    free_image(&g.movie);
    free_buffer(&g.movie_staging);
}

}  // namespace

const gfx_backend gfx_backend_vulkan = {
    "vulkan",     vk_init,        vk_shutdown,       vk_set_targets,   vk_begin_frame,
    vk_upload,    vk_sprite_pass, vk_compose_pass,   vk_drawable_size, vk_present_pass,
    vk_end_frame, vk_present,     vk_read_composite, vk_read_sprites,  vk_debug_messages,
    vk_hd_setup,  vk_hd_frame,    vk_hd_bg,          vk_movie,         vk_movie_release,
};

int gfx_start_vulkan(sdlx_window *w, int scale) {
    return gfx_start(&gfx_backend_vulkan, w, scale);
}

void vk_set_vsync(int on) {
    g_vsync_wanted = on ? 1 : 0;
}

int vk_reference_pass(void) {
    if (!g.dev || g.lost || g.recording || !g.composed) return -1;
    if (!g.pipe_ref) {
        VkShaderModule sv = shader(vk_spv_screen_vert, sizeof vk_spv_screen_vert);
        VkShaderModule pf = shader(vk_spv_present_frag, sizeof vk_spv_present_frag);
        if (sv && pf) g.pipe_ref = pipeline(sv, pf, g.pl_present, g.rp_compose, false);
        if (sv) vkDestroyShaderModule(g.dev, sv, nullptr);
        if (pf) vkDestroyShaderModule(g.dev, pf, nullptr);
        if (!g.pipe_ref) return -1;
    }
    if (!g.fb_ref) {
        const VkImageUsageFlags U = VK_IMAGE_USAGE_COLOR_ATTACHMENT_BIT | VK_IMAGE_USAGE_SAMPLED_BIT;
        if (!make_image(&g.ref, VK_FORMAT_R8G8B8A8_UNORM, g.tw, g.th, 1, U)) return -1;
        g.fb_ref = make_framebuffer(g.rp_compose, g.ref.view, (uint32_t)g.tw, (uint32_t)g.th);
        if (!g.fb_ref) return -1;
    }
    VkCommandBuffer c = once_begin();
    VkRenderPassBeginInfo rb = {};
    rb.sType = VK_STRUCTURE_TYPE_RENDER_PASS_BEGIN_INFO;
    rb.renderPass = g.rp_compose;
    rb.framebuffer = g.fb_ref;
    rb.renderArea = {{0, 0}, {(uint32_t)g.tw, (uint32_t)g.th}};
    vkCmdBeginRenderPass(c, &rb, VK_SUBPASS_CONTENTS_INLINE);
    vkCmdBindPipeline(c, VK_PIPELINE_BIND_POINT_GRAPHICS, g.pipe_ref);
    vkCmdBindDescriptorSets(c, VK_PIPELINE_BIND_POINT_GRAPHICS, g.pl_present, 0, 1, &g.ds_present, 0,
                            nullptr);
    set_viewport(c, 0, 0, g.tw, g.th);
    vkCmdDraw(c, 3, 1, 0, 0);
    vkCmdEndRenderPass(c);
    return once_end() ? 0 : -1;
}

void vk_finish(void) {
    if (g.dev) {
        wait_frame();
        vkDeviceWaitIdle(g.dev);
        // The window shows the last frame drawn into the window image (vk_present leaves it pending).
        if (!g.recording && g.pending_present && g.win_drawn) present_pending();
    }
}

void vk_wait_builds(void) {
    builder &b = g_build;
    pthread_mutex_lock(&b.mx);
    for (;;) {
        bool pending = false;
        for (auto &j : b.jobs) pending = pending || j.state == BUILD_QUEUED || j.state == BUILD_BUSY;
        if (!pending || !b.running) break;
        pthread_cond_wait(&b.done, &b.mx);
    }
    pthread_mutex_unlock(&b.mx);
}

void vk_forget_state_pipelines(void) {
    if (!g.dev || g.recording) return;
    vk_wait_builds();
    vk_finish();
    take_builds();
    for (auto &v : g.variants) {
        if (v.pipe) vkDestroyPipeline(g.dev, v.pipe, nullptr);
        v = {};
    }
    g.last_key = {};
}

void vk_get_info(vk_info *o) {
    memset(o, 0, sizeof *o);
    o->state_frames = g.state_frames;
    o->swap_w = g.swap ? (int)g.swap_extent.width : 0;
    o->swap_h = g.swap ? (int)g.swap_extent.height : 0;
    o->swap_count = g.swaps_made;
    o->present_mode = (int)g.present_mode;
    o->window_fb = g.win_fb;
    o->window_w = g.win_img.w, o->window_h = g.win_img.h;
    o->window_made = g.win_made;
    o->window_shared = g.win_host != nullptr;
    o->window_shown = g.win_shown;
    o->frame_in_flight = g.in_flight;
    o->validation = g.validation;
    o->atlas_layers = g.atlas.img ? g.atlas.layers : 0;
    o->hd_uploaded = g.hd_uploaded;
    o->hd_skipped = g.hd_skipped;
    o->bg_held = g.bg_held;
    o->bg_rgba_w = g.bg_rgba.w, o->bg_rgba_h = g.bg_rgba.h;
    o->bg_index_w = g.bg_index.w, o->bg_index_h = g.bg_index.h;
    o->movie_uploads = g.movie_uploads;
    o->movie_shown = g.movie_show;
    o->movie_held = g.movie.img != VK_NULL_HANDLE;
}

uint8_t *vk_read_hd(int layer, int x, int y, int w, int h) {
    if (!g.dev || g.recording || w <= 0 || h <= 0) return nullptr;
    const image &im = layer == -1 ? g.bg_rgba : layer == -2 ? g.bg_index : g.atlas;
    int l = layer < 0 ? 0 : layer;
    if (!im.img || l >= im.layers || x < 0 || y < 0 || x + w > im.w || y + h > im.h) return nullptr;
    return read_image(im, l, x, y, w, h, layer == -2 ? 2 : 4);
}

const uint32_t *vk_hd_words(int which) {
    if (!g.atlas.img) return nullptr;
    vk_finish();
    const buffer &b = which == 0 ? g.hd_entries : which == 1 ? g.hd_palette : g.hd_tiles;
    return (const uint32_t *)b.map;
}

uint8_t *vk_read_window(int *w, int *h) {
    if (!g.dev || g.recording || !g.pending_present) return nullptr;
    if (g.win_drawn) {
        wait_frame();
        size_t n = (size_t)g.win_img.w * (size_t)g.win_img.h, row = 4 * (size_t)g.win_img.w;
        uint8_t *out = (uint8_t *)malloc(n * 4);
        if (!out) return nullptr;
        for (int y = 0; y < g.win_img.h; y++)
            memcpy(out + (size_t)y * row, (const uint8_t *)g.win_buf.map + (size_t)y * (size_t)g.win_pitch,
                   row);
        if (g.win_format == VK_FORMAT_B8G8R8A8_UNORM)
            for (size_t i = 0; i < n; i++) {
                uint8_t t = out[4 * i];
                out[4 * i] = out[4 * i + 2];
                out[4 * i + 2] = t;
            }
        *w = g.win_img.w, *h = g.win_img.h;
        return out;
    }
    int sw = (int)g.swap_extent.width, sh = (int)g.swap_extent.height;
    VkDeviceSize bytes = (VkDeviceSize)sw * (VkDeviceSize)sh * 4;
    buffer tmp;
    if (!make_buffer(&tmp, bytes, VK_BUFFER_USAGE_TRANSFER_DST_BIT)) return nullptr;
    VkImage img = g.swap_img[g.image_index];
    VkCommandBuffer c = once_begin();
    barrier(c, img, 1, VK_IMAGE_LAYOUT_PRESENT_SRC_KHR, VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL, 0,
            VK_ACCESS_TRANSFER_READ_BIT, VK_PIPELINE_STAGE_TOP_OF_PIPE_BIT, VK_PIPELINE_STAGE_TRANSFER_BIT);
    VkBufferImageCopy region = {};
    region.imageSubresource = {VK_IMAGE_ASPECT_COLOR_BIT, 0, 0, 1};
    region.imageExtent = {(uint32_t)sw, (uint32_t)sh, 1};
    vkCmdCopyImageToBuffer(c, img, VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL, tmp.buf, 1, &region);
    barrier(c, img, 1, VK_IMAGE_LAYOUT_TRANSFER_SRC_OPTIMAL, VK_IMAGE_LAYOUT_PRESENT_SRC_KHR,
            VK_ACCESS_TRANSFER_READ_BIT, 0, VK_PIPELINE_STAGE_TRANSFER_BIT,
            VK_PIPELINE_STAGE_BOTTOM_OF_PIPE_BIT);
    uint8_t *out = nullptr;
    if (once_end()) {
        out = (uint8_t *)malloc((size_t)bytes);
        if (out) {
            memcpy(out, tmp.map, (size_t)bytes);
            if (g.swap_format == VK_FORMAT_B8G8R8A8_UNORM || g.swap_format == VK_FORMAT_B8G8R8A8_SRGB)
                for (size_t i = 0; i < (size_t)sw * (size_t)sh; i++) {
                    uint8_t t = out[4 * i];
                    out[4 * i] = out[4 * i + 2];
                    out[4 * i + 2] = t;
                }
        }
    }
    free_buffer(&tmp);
    if (out) *w = sw, *h = sh;
    return out;
}
