// The upscaling and framing post-process: at the end of every frame the
// 800 x 600 picture is copied into a texture and redrawn at the window's
// full height, with blurred, recoloured or pictured frames in the side bars,
// the start-up splash and the red edges of a hurt player.
#include <GL/gl.h>
#include <GL/glext.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game/entity.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

int32_t vidFrames = 1;

uint32_t postBufferTexture = 0;
uint32_t postFrameBuffers[2] = {0, 0};
uint32_t postFrameTextures[2] = {0, 0};
uint32_t postShaders[POST_SHADERS] = {};
uint32_t postPrograms[POST_SHADERS] = {};
ImageRecord postSplash;
ImageRecord postFrame1;
ImageRecord postFrame2;
uint32_t postSplashEnd = 0;

int32_t vidDesktopWidth = 800;
int32_t vidDesktopHeight = 600;
int32_t vidDesktopAspect = 0;

namespace {

const char* const kShaderNames[POST_SHADERS] = {"blur", "recolor", "upscale", "upscale_rect",
                                                "recolor_rect"};

// Blur texture steps of the two passes: the horizontal one spreads the
// 800 pixels that were shrunk into 512, the vertical one steps a texel.
const float kBlurStepAcross = 0.0016296387f;
const float kBlurStepDown = 0.001953125f;
// Only the texels around what the side bars show are blurred. The room
// left for the blur's reach allows for up to this many taps each side of a
// texel, twice what blur.frag takes, so a richer blur still fits.
const float kBlurTapRoom = 16.0f;
const float kBackdropRadius = 2.0f;

struct ShaderProcs {
    PFNGLATTACHSHADERPROC attachShader;
    PFNGLCOMPILESHADERPROC compileShader;
    PFNGLCREATEPROGRAMPROC createProgram;
    PFNGLCREATESHADERPROC createShader;
    PFNGLDELETEPROGRAMPROC deleteProgram;
    PFNGLDELETESHADERPROC deleteShader;
    PFNGLLINKPROGRAMPROC linkProgram;
    PFNGLGETPROGRAMINFOLOGPROC getProgramInfoLog;
    PFNGLGETPROGRAMIVPROC getProgramiv;
    PFNGLGETSHADERINFOLOGPROC getShaderInfoLog;
    PFNGLGETSHADERIVPROC getShaderiv;
    PFNGLGETUNIFORMLOCATIONPROC getUniformLocation;
    PFNGLSHADERSOURCEPROC shaderSource;
    PFNGLUNIFORM1IPROC uniform1i;
    PFNGLUNIFORM1FPROC uniform1f;
    PFNGLUNIFORM1FVPROC uniform1fv;
    PFNGLUNIFORM2FPROC uniform2f;
    PFNGLUNIFORM3FPROC uniform3f;
    PFNGLUNIFORM4FPROC uniform4f;
    PFNGLUSEPROGRAMPROC useProgram;
    PFNGLDETACHSHADERPROC detachShader;
};

struct FramebufferProcs {
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers;
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer;
    PFNGLFRAMEBUFFERTEXTURE2DPROC framebufferTexture2D;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus;
};

ShaderProcs glsl;
FramebufferProcs fbo;
// Whether each program linked; a program that did not is never bound.
bool programLinked[POST_SHADERS];
bool shadersReady = false;

template <typename T>
bool Resolve(T* proc, const char* name) {
    *proc = (T)OS_GL_GetProcAddress(name);
    return *proc != nullptr;
}

void UseProgram(int32_t slot) {
    if (shadersReady && programLinked[slot]) {
        glsl.useProgram(postPrograms[slot]);
    }
}

void NoProgram() {
    if (shadersReady) {
        glsl.useProgram(0);
    }
}

// Cuts an information log to the report's length without its line breaks.
void CleanLog(char* log) {
    for (char* at = log; *at; at++) {
        if (*at == '\n' || *at == '\r') {
            *at = ' ';
        }
    }
    size_t length = strlen(log);
    while (length > 0 && log[length - 1] == ' ') {
        log[--length] = '\0';
    }
}

void PictureScale(float* s, float* t) {
    if (glBufferTarget == GL_TEXTURE_2D) {
        *s = 800.0f / (float)glBufferWidth;
        *t = 600.0f / (float)glBufferHeight;
    } else {
        *s = 800.0f;
        *t = 600.0f;
    }
}

void DeleteFrameBuffers() {
    for (int i = 0; i < 2; i++) {
        if (postFrameTextures[i]) {
            glDeleteTextures(1, &postFrameTextures[i]);
            postFrameTextures[i] = 0;
        }
        if (postFrameBuffers[i] && fbo.deleteFramebuffers) {
            fbo.deleteFramebuffers(1, &postFrameBuffers[i]);
        }
        postFrameBuffers[i] = 0;
    }
}

// Where the presentation puts things in a window of that size: the picture
// between the side bars, and the blurred backdrop, a 4:3 quad 2.4 times the
// window's height around its centre, of which only the bars are ever seen.
struct PostLayout {
    float width;
    float height;
    float side;
    float backdrop[4];  // left, bottom, right, top
};

PostLayout Layout() {
    PostLayout layout;
    layout.width = (float)vidWidth;
    layout.height = (float)vidHeight;
    layout.side = (layout.width - layout.height * 4.0f / 3.0f) * 0.5f;
    float halfHeight = 1.2f * layout.height;
    float halfWidth = halfHeight * 4.0f / 3.0f;
    layout.backdrop[0] = layout.width * 0.5f - halfWidth;
    layout.backdrop[1] = layout.height * 0.5f - halfHeight;
    layout.backdrop[2] = layout.width * 0.5f + halfWidth;
    layout.backdrop[3] = layout.height * 0.5f + halfHeight;
    return layout;
}

// A part of the backdrop in the window and the texture coordinates (as
// fractions of the backdrop quad) it shows.
struct BackdropPart {
    float x0, y0, x1, y1;
    float s0, t0, s1, t1;
};

// The parts of the backdrop that are seen: the two side bars, reaching a
// pixel under the picture so that no seam is left at a fractional edge.
// The picture covers the rest. Returns how many there are (0 to 2).
int32_t BackdropParts(const PostLayout& layout, BackdropPart parts[2]) {
    if (layout.side <= 0.0f) {
        return 0;
    }
    const float* quad = layout.backdrop;
    const float spans[2][2] = {{0.0f, layout.side + 1.0f},
                               {layout.width - layout.side - 1.0f, layout.width}};
    float y0 = quad[1] > 0.0f ? quad[1] : 0.0f;
    float y1 = quad[3] < layout.height ? quad[3] : layout.height;
    int32_t count = 0;
    for (int32_t i = 0; i < 2; i++) {
        float x0 = spans[i][0] > quad[0] ? spans[i][0] : quad[0];
        float x1 = spans[i][1] < quad[2] ? spans[i][1] : quad[2];
        if (x1 <= x0 || y1 <= y0) {
            continue;
        }
        BackdropPart& part = parts[count++];
        part.x0 = x0;
        part.x1 = x1;
        part.y0 = y0;
        part.y1 = y1;
        part.s0 = (x0 - quad[0]) / (quad[2] - quad[0]);
        part.s1 = (x1 - quad[0]) / (quad[2] - quad[0]);
        part.t0 = (y0 - quad[1]) / (quad[3] - quad[1]);
        part.t1 = (y1 - quad[1]) / (quad[3] - quad[1]);
    }
    return count;
}

// A box of texels of the blur targets: left, bottom, width, height.
struct TexelBox {
    int32_t box[4];
};

TexelBox PartTexels(const BackdropPart& part, float growAcross, float growDown) {
    const float size = (float)POST_BLUR_SIZE;
    int32_t left = G_ClampInt((int32_t)floorf(part.s0 * size - growAcross), 0, POST_BLUR_SIZE);
    int32_t right = G_ClampInt((int32_t)ceilf(part.s1 * size + growAcross), 0, POST_BLUR_SIZE);
    int32_t bottom = G_ClampInt((int32_t)floorf(part.t0 * size - growDown), 0, POST_BLUR_SIZE);
    int32_t top = G_ClampInt((int32_t)ceilf(part.t1 * size + growDown), 0, POST_BLUR_SIZE);
    TexelBox texels = {{left, bottom, right - left, top - bottom}};
    return texels;
}

// The texels each blur pass writes, so that the last one holds every
// texel the parts sample (and the bilinear neighbours) fully blurred:
// the down pass reads the across pass's texels within its reach above and
// below, the across pass the shrunk picture's within its reach beside.
void BlurBoxes(const BackdropPart* parts, int32_t count, float radius, TexelBox boxes[3][2]) {
    const float size = (float)POST_BLUR_SIZE;
    float reachAcross = kBlurTapRoom * kBlurStepAcross * (radius > 0.0f ? radius : 0.0f) * size + 1.0f;
    float reachDown = kBlurTapRoom * kBlurStepDown * (radius > 0.0f ? radius : 0.0f) * size + 1.0f;
    for (int32_t i = 0; i < count; i++) {
        boxes[2][i] = PartTexels(parts[i], 2.0f, 2.0f);
        boxes[1][i] = PartTexels(parts[i], 3.0f, 3.0f + reachDown);
        boxes[0][i] = PartTexels(parts[i], 4.0f + reachAcross, 4.0f + reachDown);
    }
}

// The blur's three passes, each drawn only into its boxes (all of the
// target when there are none).
void BlurInto(float radius, const TexelBox boxes[3][2], int32_t count) {
    if (!glHasFramebuffers || !shadersReady) {
        return;
    }
    GLint values = -1;
    if (programLinked[POST_BLUR]) {
        values = glsl.getUniformLocation(postPrograms[POST_BLUR], "useValues");
    }
    float sMax, tMax;
    PictureScale(&sMax, &tMax);

    // The passes draw 1:1 into the 512 x 512 targets, whatever the window.
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, POST_BLUR_SIZE, 0.0, POST_BLUR_SIZE, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glViewport(0, 0, POST_BLUR_SIZE, POST_BLUR_SIZE);
    if (count > 0) {
        glEnable(GL_SCISSOR_TEST);
    }
    const float size = (float)POST_BLUR_SIZE;
    auto drawPass = [&](int32_t pass, float s1, float t1) {
        for (int32_t i = 0; i < (count > 0 ? count : 1); i++) {
            if (count > 0) {
                const int32_t* box = boxes[pass][i].box;
                glScissor(box[0], box[1], box[2], box[3]);
            }
            GL_DrawTexturedQuad(0.0f, 0.0f, size, size, 0.0f, 0.0f, s1, t1);
        }
    };

    fbo.bindFramebuffer(GL_FRAMEBUFFER, postFrameBuffers[0]);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    drawPass(0, sMax, tMax);

    fbo.bindFramebuffer(GL_FRAMEBUFFER, postFrameBuffers[1]);
    GL_SetTextureTarget(1);
    glBindTexture(GL_TEXTURE_2D, postFrameTextures[0]);
    UseProgram(POST_BLUR);
    if (programLinked[POST_BLUR]) {
        glsl.uniform3f(values, 0.0f, kBlurStepAcross, radius);
    }
    drawPass(1, 1.0f, 1.0f);

    fbo.bindFramebuffer(GL_FRAMEBUFFER, postFrameBuffers[0]);
    glBindTexture(GL_TEXTURE_2D, postFrameTextures[1]);
    if (programLinked[POST_BLUR]) {
        glsl.uniform3f(values, 1.0f, kBlurStepDown, radius);
    }
    drawPass(2, 1.0f, 1.0f);

    NoProgram();
    if (count > 0) {
        glDisable(GL_SCISSOR_TEST);
    }
    fbo.bindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

// The window is cleared only where the presentation leaves something
// uncovered: the picture is opaque, and so is a faded-in backdrop that
// reaches both edges of the window. (A whole clear costs less than
// clearing the two bars alone.)
void ClearUnlessCovered(const PostLayout& layout, bool opaqueBackdrop) {
    if (layout.side <= 0.0f) {
        return;
    }
    if (opaqueBackdrop && layout.backdrop[0] <= 0.0f && layout.backdrop[2] >= layout.width) {
        return;
    }
    glClear(GL_COLOR_BUFFER_BIT);
}

// The hurt band beside an edge of the picture: its alpha rises from 0 at
// xClear to 1 at xFull.
struct BandRamp {
    float xClear;
    float xFull;
};

float RampAlpha(const BandRamp& ramp, float x) {
    return G_ClampFloat((x - ramp.xClear) / (ramp.xFull - ramp.xClear), 0.0f, 1.0f);
}

// A part of the backdrop with the hurt band laid over it in the same
// pass: the texture fades into the band's colour by the band's alpha,
// which is what drawing the band over it does. The part is cut where the
// band starts to rise, so that its alpha is straight along each piece.
void DrawBandedPart(const BackdropPart& part, const BandRamp& ramp, float red, float sScale, float tScale) {
    float cut = G_ClampFloat(ramp.xClear, part.x0, part.x1);
    const float pieces[2][2] = {{part.x0, cut}, {cut, part.x1}};
    for (int32_t i = 0; i < 2; i++) {
        float x0 = pieces[i][0];
        float x1 = pieces[i][1];
        if (x1 <= x0) {
            continue;
        }
        float across = (part.s1 - part.s0) / (part.x1 - part.x0);
        float s0 = (part.s0 + (x0 - part.x0) * across) * sScale;
        float s1 = (part.s0 + (x1 - part.x0) * across) * sScale;
        float t0 = part.t0 * tScale;
        float t1 = part.t1 * tScale;
        // The texture's share is the primary colour's alpha: 1 - the band's.
        float keep0 = 1.0f - RampAlpha(ramp, x0);
        float keep1 = 1.0f - RampAlpha(ramp, x1);
        glBegin(GL_TRIANGLE_STRIP);
        glColor4f(red, 0.0f, 0.0f, keep0);
        glTexCoord2f(s0, t0);
        glVertex2f(x0, part.y0);
        glTexCoord2f(s0, t1);
        glVertex2f(x0, part.y1);
        glColor4f(red, 0.0f, 0.0f, keep1);
        glTexCoord2f(s1, t0);
        glVertex2f(x1, part.y0);
        glTexCoord2f(s1, t1);
        glVertex2f(x1, part.y1);
        glEnd();
    }
}

// The texture faded into the primary colour: the combiner's interpolation
// Arg0 x Arg2 + Arg1 x (1 - Arg2) of the texture and the colour by the
// colour's alpha. Off is the usual texture times colour.
void UseBandCombiner(bool on) {
    if (!on) {
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        return;
    }
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
    glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_INTERPOLATE);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB, GL_TEXTURE);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_RGB, GL_SRC_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_RGB, GL_PRIMARY_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND1_RGB, GL_SRC_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE2_RGB, GL_PRIMARY_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND2_RGB, GL_SRC_ALPHA);
    glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, GL_REPLACE);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_ALPHA, GL_TEXTURE);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_ALPHA, GL_SRC_ALPHA);
}

// The hurt band beside the picture: its width and how red it is.
struct HurtBand {
    float width;
    float red;
};

// The ramps of the hurt band at both edges of the picture.
void BandRamps(const PostLayout& layout, float width, BandRamp ramps[2]) {
    ramps[0] = {layout.side - width, layout.side + 1.0f};
    ramps[1] = {layout.width - layout.side + width, layout.width - layout.side - 1.0f};
}

// The hurt band beside each edge of the picture: from the picture's edge,
// where it is opaque, out to the band's width, where it is gone. Only the
// parts beside the picture are drawn; the picture covers the rest.
void DrawHurtBands(const PostLayout& layout, const HurtBand& band) {
    if (layout.side <= 0.0f) {
        return;
    }
    BandRamp ramps[2];
    BandRamps(layout, band.width, ramps);
    GL_SetTextureTarget(0);
    for (const BandRamp& ramp : ramps) {
        // Each strip runs left to right, as one strip across the window would.
        const float xs[2] = {fminf(ramp.xClear, ramp.xFull), fmaxf(ramp.xClear, ramp.xFull)};
        glBegin(GL_TRIANGLE_STRIP);
        for (float x : xs) {
            glColor4f(band.red, 0.0f, 0.0f, RampAlpha(ramp, x));
            glVertex2f(x, layout.height);
            glVertex2f(x, 0.0f);
        }
        glEnd();
    }
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    GL_SetTextureTarget(1);
}

// The blurred backdrop in the bars; with a hurt band (not null) the band
// goes over it in the same pass when it can, and true says it did.
bool DrawBackdrop(float sScale, float tScale, float alpha, const HurtBand* band) {
    PostLayout layout = Layout();
    BackdropPart parts[2];
    int32_t count = BackdropParts(layout, parts);
    if (count == 0) {
        return false;
    }
    float colour[3] = {1.0f, 1.0f, 1.0f};
    if (vidFrames == 3) {
        for (int i = 0; i < 3; i++) {
            colour[i] = G_ClampFloat(cfgGuiColor[i], 0.0f, 1.0f);
        }
    }
    GL_SetTextureTarget(2);
    glBindTexture(glBufferTarget, postBufferTexture);
    uint32_t sampled = glBufferTarget;
    if (glHasShaders && glHasFramebuffers) {
        TexelBox boxes[3][2];
        BlurBoxes(parts, count, kBackdropRadius, boxes);
        BlurInto(kBackdropRadius, boxes, count);
        GL_SetTextureTarget(1);
        glBindTexture(GL_TEXTURE_2D, postFrameTextures[0]);
        sampled = GL_TEXTURE_2D;
        sScale = 1.0f;
        tScale = 1.0f;
    }
    // Unblurred frames come straight from the buffer texture, which may be
    // a rectangle texture: a 2D sampler would read another texture.
    if (vidFrames == 2 || vidFrames == 3) {
        UseProgram(sampled == GL_TEXTURE_2D ? POST_RECOLOR : POST_RECOLOR_RECT);
    }
    // Faded in, the backdrop covers the bars: nothing to blend with.
    if (alpha >= 1.0f) {
        glDisable(GL_BLEND);
    }
    // The untinted, faded-in backdrop takes the band along: a pass fewer
    // over the bars. (Combiners came with OpenGL 1.3, well before shaders.)
    bool banded = band && vidFrames == 1 && alpha >= 1.0f && glHasShaders;
    if (banded) {
        BandRamp ramps[2];
        BandRamps(layout, band->width, ramps);
        UseBandCombiner(true);
        for (int32_t i = 0; i < count; i++) {
            // A part lies left of the middle or right of it.
            const BandRamp& ramp = parts[i].x1 <= layout.width * 0.5f ? ramps[0] : ramps[1];
            DrawBandedPart(parts[i], ramp, band->red, sScale, tScale);
        }
        UseBandCombiner(false);
    } else {
        glColor4f(colour[0], colour[1], colour[2], alpha);
        for (int32_t i = 0; i < count; i++) {
            const BackdropPart& part = parts[i];
            GL_DrawTexturedQuad(part.x0, part.y0, part.x1, part.y1, part.s0 * sScale, part.t0 * tScale,
                                part.s1 * sScale, part.t1 * tScale);
        }
    }
    glEnable(GL_BLEND);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    NoProgram();
    return banded;
}

}  // namespace

void CPLIXO_GetDesktopResolution() {
    int width = 0;
    int height = 0;
    if (!OS_DesktopSize(&width, &height)) {
        vidModes[0].width = 800;
        vidModes[0].height = 600;
        vidModes[0].aspect = 0;
        Sys_Warning("Cannot detect desktop video settings", "", "CPLIXO_GetDesktopResolution", "");
        return;
    }
    vidDesktopWidth = width;
    vidDesktopHeight = height;
    const float ratios[4] = {1.3333334f, 1.7777778f, 1.6f, 2.3703704f};
    float ratio = (float)width / (float)height;
    float best = 999999.0f;
    int32_t aspect = 0;
    for (int32_t i = 0; i < 4; i++) {
        float distance = ratio > ratios[i] ? ratio - ratios[i] : ratios[i] - ratio;
        if (distance < best) {
            best = distance;
            aspect = i;
        }
    }
    vidDesktopAspect = aspect;
    vidModes[0].width = width;
    vidModes[0].height = height;
    vidModes[0].aspect = aspect;
}

void CPLIXO_Open() {
    Sys_Printf("\t\t- Initialising Classic PLIXO wrapper");
    vidUpscale = Cfg_GetInt("vid_upscale");
    vidFrames = Cfg_GetInt("vid_frames");
    shadersReady = false;
    for (int i = 0; i < POST_SHADERS; i++) {
        programLinked[i] = false;
        postShaders[i] = 0;
        postPrograms[i] = 0;
    }
    postFrameBuffers[0] = postFrameBuffers[1] = 0;
    postFrameTextures[0] = postFrameTextures[1] = 0;

    if (glHasFramebuffers) {
        Sys_Printf("\t\t\t- Creating frame buffer objects");
        CPLIXO_Init();
    }
    Sys_Printf("\t\t\t- Creating buffer textures");
    CPLIXO_CreateBufferTexture();
    if (glHasShaders) {
        CPLIXO_GetShaderProcs();
        if (shadersReady) {
            CPLIXO_LoadShaders();
        }
    }
    GL_LoadImage(&postSplash, "gui/cplixo_splash");
    GL_LoadImage(&postFrame1, "gui/cplixo_frame1");
    GL_LoadImage(&postFrame2, "gui/cplixo_frame2");
}

void CPLIXO_GetShaderProcs() {
    bool all = Resolve(&glsl.attachShader, "glAttachShader");
    all &= Resolve(&glsl.compileShader, "glCompileShader");
    all &= Resolve(&glsl.createProgram, "glCreateProgram");
    all &= Resolve(&glsl.createShader, "glCreateShader");
    all &= Resolve(&glsl.deleteProgram, "glDeleteProgram");
    all &= Resolve(&glsl.deleteShader, "glDeleteShader");
    all &= Resolve(&glsl.linkProgram, "glLinkProgram");
    all &= Resolve(&glsl.getProgramInfoLog, "glGetProgramInfoLog");
    all &= Resolve(&glsl.getProgramiv, "glGetProgramiv");
    all &= Resolve(&glsl.getShaderInfoLog, "glGetShaderInfoLog");
    all &= Resolve(&glsl.getShaderiv, "glGetShaderiv");
    all &= Resolve(&glsl.getUniformLocation, "glGetUniformLocation");
    all &= Resolve(&glsl.shaderSource, "glShaderSource");
    all &= Resolve(&glsl.uniform1i, "glUniform1i");
    all &= Resolve(&glsl.uniform1f, "glUniform1f");
    all &= Resolve(&glsl.uniform1fv, "glUniform1fv");
    all &= Resolve(&glsl.uniform2f, "glUniform2f");
    all &= Resolve(&glsl.uniform3f, "glUniform3f");
    all &= Resolve(&glsl.uniform4f, "glUniform4f");
    all &= Resolve(&glsl.useProgram, "glUseProgram");
    all &= Resolve(&glsl.detachShader, "glDetachShader");
    // A driver that names the extension but lacks an entry point would be
    // called through a null pointer: draw without programs instead.
    shadersReady = all;
    if (!all) {
        Sys_Warning("Unable to resolve shader functions, shaders disabled", "",
                    "CPLIXO_GetShaderProcs", "");
        glHasShaders = 0;
    }
}

void CPLIXO_Init() {
    bool all = Resolve(&fbo.genFramebuffers, "glGenFramebuffers");
    all &= Resolve(&fbo.deleteFramebuffers, "glDeleteFramebuffers");
    all &= Resolve(&fbo.bindFramebuffer, "glBindFramebuffer");
    all &= Resolve(&fbo.framebufferTexture2D, "glFramebufferTexture2D");
    all &= Resolve(&fbo.checkFramebufferStatus, "glCheckFramebufferStatus");
    if (all) {
        CPLIXO_CreateFrameBuffer(0, POST_BLUR_SIZE, POST_BLUR_SIZE, GL_TEXTURE_2D, GL_RGB);
        CPLIXO_CreateFrameBuffer(1, POST_BLUR_SIZE, POST_BLUR_SIZE, GL_TEXTURE_2D, GL_RGB);
        all = postFrameBuffers[0] != 0 && postFrameBuffers[1] != 0;
    }
    if (!all) {
        Sys_Warning("Unable to create frame buffer objects, post-processing disabled", "",
                    "CPLIXO_Init", "");
        DeleteFrameBuffers();
        glHasFramebuffers = 0;
    }
}

void CPLIXO_CreateFrameBuffer(int32_t slot, int32_t width, int32_t height, uint32_t target,
                              uint32_t format) {
    glGenTextures(1, &postFrameTextures[slot]);
    glBindTexture(target, postFrameTextures[slot]);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(target, 0, (GLint)format, width, height, 0, format, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(target, 0);

    fbo.genFramebuffers(1, &postFrameBuffers[slot]);
    fbo.bindFramebuffer(GL_FRAMEBUFFER, postFrameBuffers[slot]);
    fbo.framebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, target, postFrameTextures[slot],
                             0);
    if (fbo.checkFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        glClear(GL_COLOR_BUFFER_BIT);
    } else {
        fbo.bindFramebuffer(GL_FRAMEBUFFER, 0);
        fbo.deleteFramebuffers(1, &postFrameBuffers[slot]);
        postFrameBuffers[slot] = 0;
    }
    fbo.bindFramebuffer(GL_FRAMEBUFFER, 0);
}

void CPLIXO_CreateBufferTexture() {
    GLint filter = vidUpscale == 1 ? GL_LINEAR : GL_NEAREST;
    glGenTextures(1, &postBufferTexture);
    glBindTexture(glBufferTarget, postBufferTexture);
    glTexParameteri(glBufferTarget, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(glBufferTarget, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(glBufferTarget, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(glBufferTarget, GL_TEXTURE_MAG_FILTER, filter);
    glTexImage2D(glBufferTarget, 0, GL_RGB, glBufferWidth, glBufferHeight, 0, GL_RGB,
                 GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(glBufferTarget, 0);
}

void CPLIXO_ApplyUpscale() {
    vidUpscale = Cfg_GetInt("vid_upscale");
    if (postBufferTexture) {
        glDeleteTextures(1, &postBufferTexture);
        postBufferTexture = 0;
    }
    CPLIXO_CreateBufferTexture();
}

char* CPLIXO_ReadShaderText(const char* path) {
    FILE* file = Sys_OpenDataFile(path, "rt", true);
    if (!file) {
        return nullptr;
    }
    std::string text;
    char line[1024];
    while (OS_ReadLine(file, line, sizeof(line))) {
        text += line;
    }
    OS_CloseFile(file);
    if (text.empty()) {
        return nullptr;
    }
    char* copy = (char*)malloc(text.size() + 1);
    if (!copy) {
        return nullptr;
    }
    memcpy(copy, text.c_str(), text.size() + 1);
    for (char* at = copy; *at; at++) {
        if (*at == '\t') {
            *at = ' ';
        }
    }
    return copy;
}

void CPLIXO_Shader_Load(const char* name, int32_t slot, uint32_t shaderType) {
    char path[160];
    snprintf(path, sizeof(path), "script/shaders/%s.%s", name,
             shaderType == GL_FRAGMENT_SHADER ? "frag" : "vert");
    Sys_Printf("\t\t\t- Loading shader %s", path);
    postShaders[slot] = glsl.createShader(shaderType);
    char* text = CPLIXO_ReadShaderText(path);
    if (!text) {
        Sys_Warning("Shader script not found", name, "CPLIXO_Shader_Load", path);
        return;
    }
    const char* source = text;
    glsl.shaderSource(postShaders[slot], 1, &source, nullptr);
    glsl.compileShader(postShaders[slot]);
    free(text);
    GLint compiled = GL_FALSE;
    glsl.getShaderiv(postShaders[slot], GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        char log[129] = "";
        glsl.getShaderInfoLog(postShaders[slot], 128, nullptr, log);
        CleanLog(log);
        Sys_Warning(log, name, "CPLIXO_Shader_Load", path);
    }
}

void CPLIXO_Shader_Program(int32_t programSlot, const char* name, int32_t shaderSlot, bool link) {
    glsl.attachShader(postPrograms[programSlot], postShaders[shaderSlot]);
    if (!link) {
        return;
    }
    glsl.linkProgram(postPrograms[programSlot]);
    GLint linked = GL_FALSE;
    glsl.getProgramiv(postPrograms[programSlot], GL_LINK_STATUS, &linked);
    programLinked[programSlot] = linked == GL_TRUE;
    if (!programLinked[programSlot]) {
        char log[129] = "";
        glsl.getProgramInfoLog(postPrograms[programSlot], 128, nullptr, log);
        CleanLog(log);
        Sys_Warning(log, name, "CPLIXO_Shader_Program", "");
    }
}

void CPLIXO_LoadShaders() {
    Sys_Printf("\t\t- Loading shaders");
    for (int i = 0; i < POST_SHADERS; i++) {
        CPLIXO_Shader_Load(kShaderNames[i], i, GL_FRAGMENT_SHADER);
    }
    for (int i = 0; i < POST_SHADERS; i++) {
        postPrograms[i] = glsl.createProgram();
    }
    for (int i = 0; i < POST_SHADERS; i++) {
        CPLIXO_Shader_Program(i, kShaderNames[i], i, true);
    }
    glsl.useProgram(0);
}

void CPLIXO_DeleteShaders() {
    if (!shadersReady) {
        return;
    }
    glsl.useProgram(0);
    for (int i = 0; i < POST_SHADERS; i++) {
        if (postPrograms[i] && postShaders[i]) {
            glsl.detachShader(postPrograms[i], postShaders[i]);
        }
    }
    for (int i = 0; i < POST_SHADERS; i++) {
        if (postShaders[i]) {
            glsl.deleteShader(postShaders[i]);
            postShaders[i] = 0;
        }
        if (postPrograms[i]) {
            glsl.deleteProgram(postPrograms[i]);
            postPrograms[i] = 0;
        }
        programLinked[i] = false;
    }
}

void CPLIXO_Close() {
    Sys_Printf("\t\t- Closing Classic PLIXO wrapper");
    GL_FreeImage(&postSplash);
    GL_FreeImage(&postFrame1);
    GL_FreeImage(&postFrame2);
    CPLIXO_DeleteShaders();
    shadersReady = false;
    if (postBufferTexture) {
        glDeleteTextures(1, &postBufferTexture);
        postBufferTexture = 0;
    }
    if (glHasFramebuffers) {
        DeleteFrameBuffers();
    }
}

void CPLIXO_BlurPass(float radius) {
    TexelBox whole[3][2] = {};
    BlurInto(radius, whole, 0);
}

void CPLIXO_DrawBlurredBackdrop(float sScale, float tScale, float alpha) {
    DrawBackdrop(sScale, tScale, alpha, nullptr);
}

void CPLIXO_ClearBars(bool opaqueBackdrop) {
    ClearUnlessCovered(Layout(), opaqueBackdrop);
}

void CPLIXO_DrawBarsAndHurtBands(float sScale, float tScale, float alpha, float red) {
    PostLayout layout = Layout();
    HurtBand band = {128.0f * layout.height / 600.0f, red};
    bool banded = false;
    if (vidFrames >= 1 && vidFrames <= 3) {
        banded = DrawBackdrop(sScale, tScale, alpha, &band);
    }
    // Over bars cleared to black, a black band changes nothing.
    bool unseen = vidFrames == 0 && !(red > 0.0f);
    if (vidFrames != 4 && !banded && !unseen) {
        DrawHurtBands(layout, band);
    }
}

void CPLIXO_DrawPicture(float left, float right, float height, float sMax, float tMax) {
    // The picture is opaque: it replaces what lies under it, and its
    // texels are taken as they are (a window-sized pass: each step saved
    // per pixel counts).
    GL_SetTextureTarget(2);
    glBindTexture(glBufferTarget, postBufferTexture);
    if (vidUpscale == 2) {
        UseProgram(glBufferTarget == GL_TEXTURE_2D ? POST_UPSCALE : POST_UPSCALE_RECT);
    } else {
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    }
    glDisable(GL_BLEND);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    GL_DrawTexturedQuad(left, 0.0f, right, height, 0.0f, 0.0f, sMax, tMax);
    glEnable(GL_BLEND);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    NoProgram();
    GL_SetTextureTarget(1);
}

void CPLIXO_PictureScale(float* s, float* t) {
    PictureScale(s, t);
}

PLIXO_GAME_END
