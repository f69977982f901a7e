#include "ciphers/classical/AffineWindow.h"

#include <gtest/gtest.h>

#include "TestWorkbench.h"
#include "workbench/Errors.h"

namespace qor {
namespace {

class AffineWindowTest : public test::WorkbenchTest {};

TEST_F(AffineWindowTest, AffineToolEnciphersTheTextbookExampleAndRoundTrips) {
    auto& t = wb.tool("Affine Cipher");
    wb.show(t);
    EXPECT_FALSE(t.commandEnabled("Encipher1Click"));
    EXPECT_TRUE(t.c("AffineKeyError").visible);
    EXPECT_EQ(t.c("AffineKeyError").color, "gray");  // a hint: nothing is wrong yet
    t.setText("a", "5");
    t.setText("b", "8");
    t.invoke("AFKeyCreateClick");
    EXPECT_FALSE(t.c("AffineKeyError").visible);
    EXPECT_EQ(t.text("lblAFKeyWord"), "i n s x c h m r w b g l q v a f k p u z e j o t y d ");
    wb.plain.load({"Affine cipher", "", "xyz!"});
    t.invoke("Encipher1Click");
    EXPECT_EQ(wb.cipher.lines(), (std::vector<std::string>{"ihhwvcswfrcp", "", "tyd"}));
    t.invoke("Decipher1Click");
    EXPECT_EQ(wb.plain.lines(), (std::vector<std::string>{"affinecipher", "", "xyz"}));

    // A refused pair keeps the previous key and commands.
    t.setText("a", "13");
    t.invoke("AFKeyCreateClick");
    EXPECT_TRUE(t.c("AffineKeyError").visible);
    EXPECT_EQ(t.c("AffineKeyError").color, "red");
    EXPECT_TRUE(t.commandEnabled("Encipher1Click"));
    t.invoke("Encipher1Click");
    EXPECT_EQ(wb.cipher.lines()[0], "ihhwvcswfrcp");

    t.setText("b", "x");
    EXPECT_THROW(t.invoke("AFKeyCreateClick"), UserError);
    wb.hide(t);
    wb.show(t);
    EXPECT_FALSE(t.commandEnabled("Decipher1Click"));
    wb.plain.load({});
    t.invoke("Encipher1Click");
    EXPECT_TRUE(wb.cipher.lines().empty());
}

}  // namespace
}  // namespace qor
