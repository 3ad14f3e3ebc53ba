/*
 * Checks the rewriting of desktop GLSL into GLSL ES: the version line is replaced, default
 * precisions are added, and noperspective is removed, while text without the desktop version line
 * passes through untouched.
 */
#include "platform/render/gl/gl_api.h"

#include <gtest/gtest.h>

namespace {

using engine::gl::ToGlslEs;

constexpr const char* kEsVersion = "#version 300 es\n";

struct EsCase {
    const char* name;
    const char* core;
    const char* body;  // what follows the ES head
};

TEST(GlslEs, CoreShadersGetTheEsHeadAndLoseNoperspective) {
    // The qualifier goes only as a whole word: mynoperspective keeps its name, and flat stays.
    const EsCase cases[] = {
        {"plain", "#version 330 core\nvoid main() {}\n", "void main() {}\n"},
        {"interpolation qualifiers",
         "#version 330 core\nnoperspective out vec3 a;\nflat out int b;\nnoperspective in vec3 "
         "c;\n",
         "out vec3 a;\nflat out int b;\nin vec3 c;\n"},
        {"longer names kept", "#version 330 core\nfloat mynoperspective = 1.0;\n",
         "float mynoperspective = 1.0;\n"},
    };
    for (const EsCase& c : cases) {
        const std::string es = ToGlslEs(c.core);
        // Only the start and the end are compared, which leaves room for the precision lines
        // between them.
        EXPECT_TRUE(es.starts_with(kEsVersion)) << c.name;
        EXPECT_TRUE(es.ends_with(c.body)) << c.name << ":\n" << es;
        EXPECT_EQ(es.find("core"), std::string::npos) << c.name;
    }
}

TEST(GlslEs, DefaultPrecisionsCoverEveryTypeEsLeavesWithout) {
    const std::string es = ToGlslEs("#version 330 core\nvoid main() {}\n");
    for (const char* type : {"float", "int", "sampler3D", "sampler2DArray", "sampler2DShadow"}) {
        EXPECT_NE(es.find(std::string("precision highp ") + type + ";"), std::string::npos) << type;
    }
}

TEST(GlslEs, PiecesWithoutTheVersionLineStayAsTheyAre) {
    // Shared pieces are pasted after a head that carries the version.
    for (const char* piece :
         {"", "vec3 SkyColor(vec3 dir);\n", "#version 300 es\nvoid main() {}\n"}) {
        // Covers an empty text, one without a version and one that is already ES.
        EXPECT_EQ(ToGlslEs(piece), piece);
    }
}

}  // namespace
