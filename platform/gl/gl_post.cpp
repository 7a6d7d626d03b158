// The upscaling and framing post-process: at the end of every frame the
// 800 x 600 picture is copied into a texture and redrawn at the window's
// full height, with blurred, recoloured or pictured frames in the side bars,
// the start-up splash and the red edges of a hurt player.
#include <GL/gl.h>
#include <GL/glext.h>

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
    const float size = (float)POST_BLUR_SIZE;

    fbo.bindFramebuffer(GL_FRAMEBUFFER, postFrameBuffers[0]);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    GL_DrawTexturedQuad(0.0f, 0.0f, size, size, 0.0f, 0.0f, sMax, tMax);

    fbo.bindFramebuffer(GL_FRAMEBUFFER, postFrameBuffers[1]);
    GL_SetTextureTarget(1);
    glBindTexture(GL_TEXTURE_2D, postFrameTextures[0]);
    UseProgram(POST_BLUR);
    if (programLinked[POST_BLUR]) {
        glsl.uniform3f(values, 0.0f, kBlurStepAcross, radius);
    }
    GL_DrawTexturedQuad(0.0f, 0.0f, size, size, 0.0f, 0.0f, 1.0f, 1.0f);

    fbo.bindFramebuffer(GL_FRAMEBUFFER, postFrameBuffers[0]);
    glBindTexture(GL_TEXTURE_2D, postFrameTextures[1]);
    if (programLinked[POST_BLUR]) {
        glsl.uniform3f(values, 1.0f, kBlurStepDown, radius);
    }
    GL_DrawTexturedQuad(0.0f, 0.0f, size, size, 0.0f, 0.0f, 1.0f, 1.0f);

    NoProgram();
    fbo.bindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

void CPLIXO_DrawBlurredBackdrop(float sScale, float tScale, float alpha) {
    float width = (float)vidWidth;
    float height = (float)vidHeight;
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
        CPLIXO_BlurPass(2.0f);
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
    float halfHeight = 1.2f * height;
    float halfWidth = halfHeight * 4.0f / 3.0f;
    glColor4f(colour[0], colour[1], colour[2], alpha);
    GL_DrawTexturedQuad(width * 0.5f - halfWidth, height * 0.5f - halfHeight,
                        width * 0.5f + halfWidth, height * 0.5f + halfHeight, 0.0f, 0.0f, sScale,
                        tScale);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    NoProgram();
}

// The presentation of each program draws through these.
void CPLIXO_UseProgram(int32_t slot) {
    UseProgram(slot);
}

void CPLIXO_NoProgram() {
    NoProgram();
}

void CPLIXO_PictureScale(float* s, float* t) {
    PictureScale(s, t);
}
