#include "codetools/encryption.h"

#include <gtest/gtest.h>

#include "codetools/line_transforms.h"
#include "core/settings.h"
#include "module_fixture.h"
#include "platform/controls/prompts.h"

namespace {

const codetools::CipherKeys kKeys;

TEST(Cipher, EveryAlgorithmComesBackOnEveryCode) {
  const QByteArray key = "k3y";
  for (int algorithm = 0; algorithm < 16; ++algorithm) {
    for (int code = 1; code < 256; ++code) {
      const quint8 c = quint8(code);
      EXPECT_EQ(codetools::CipherChar(codetools::CipherChar(c, true, algorithm, key), false, algorithm, key), c)
          << algorithm << " " << code;
    }
  }
}

TEST(Cipher, ArmourHoldsPrintableCharactersAndItsLength) {
  EXPECT_EQ(codetools::ArmourEncode({}), QByteArray("   "));
  const QByteArray four("ab  ");
  const QByteArray armoured = codetools::ArmourEncode(four);
  EXPECT_EQ(armoured.size(), 3 + 8);
  for (const char c : armoured.mid(3)) {
    EXPECT_GE(quint8(c), 33);
    EXPECT_LE(quint8(c), 96);
  }
  EXPECT_EQ(codetools::ArmourDecode(armoured), four);
  QByteArray all;
  for (int c = 1; c < 256; ++c) all += char(c);
  for (const int set : {1, 2}) {
    EXPECT_EQ(codetools::DecryptBytes(codetools::EncryptBytes(all, set, kKeys), set, kKeys), all) << set;
  }
}

TEST(Cipher, KeySetsFromTheSettingsAreCheckedBeforeUse) {
  const core::Settings settings;
  const codetools::CipherKeys keys = codetools::CipherKeysOf(settings.cipher_algorithms1, settings.cipher_key1,
                                                             settings.cipher_algorithms2, settings.cipher_key2);
  EXPECT_EQ(keys.project.algorithms, kKeys.project.algorithms);
  EXPECT_EQ(keys.lines.key, kKeys.lines.key);
  EXPECT_TRUE(codetools::IsUsable({"2C0", "k", {}, {}}));
  EXPECT_FALSE(codetools::IsUsable({"C2", "k", {}, {}}));   // algorithm 2 must come first
  EXPECT_FALSE(codetools::IsUsable({"4", "k", {}, {}}));    // algorithm 4 needs two key characters
  EXPECT_FALSE(codetools::IsUsable({"G1", "kk", {}, {}}));  // no hexadecimal digit
  const codetools::CipherKeys fallback = codetools::CipherKeysOf(QStringLiteral("zz"), {}, QStringLiteral("0"), {});
  EXPECT_EQ(fallback.project.algorithms, kKeys.project.algorithms);
  EXPECT_EQ(fallback.lines.algorithms, kKeys.lines.algorithms);
}

TEST(EncryptLine, ComesBackWithItsIndentOrIsRefused) {
  const vb::Codepage codepage;
  for (const char* text : {"", "    x = \"it's\" ' note", "\t\tTabbed", "  \tmixed", "caf\xc3\xa9"}) {
    const QString line = QString::fromUtf8(text);
    const codetools::EncryptedLine encrypted = codetools::EncryptLine(line, kKeys, codepage);
    ASSERT_TRUE(encrypted.refusal.isEmpty()) << text;
    EXPECT_TRUE(encrypted.text.startsWith(u'\''));
    EXPECT_EQ(codetools::DecryptLine(encrypted.text, kKeys, codepage), line) << text;
    EXPECT_EQ(codetools::DecryptLine(QStringLiteral("    ") + encrypted.text, kKeys, codepage), line);
  }
  EXPECT_FALSE(codetools::EncryptLine(QStringLiteral("x = \"\u4F60\""), kKeys, codepage).refusal.isEmpty());
  EXPECT_TRUE(codetools::EncryptLine(QString(700, u'x'), kKeys, codepage).refusal.isEmpty());
  EXPECT_FALSE(codetools::EncryptLine(QString(800, u'x'), kKeys, codepage).refusal.isEmpty());
  EXPECT_FALSE(codetools::DecryptLine(QStringLiteral("' an ordinary comment"), kKeys, codepage));
}

class SecureSelectionTest : public ::testing::Test {
 protected:
  SecureSelectionTest() : context_{fixture_.Vbe(), prompts_, name_, kKeys} {
    prompts_.OnUnexpected([](const controls::Asked& asked) { ADD_FAILURE() << asked.text.toStdString(); });
    component_ = &fixture_.AddFile(QStringLiteral("codetools/Oddities.bas"));
    fixture_.Project().SaveAs(scratch_.Path(QStringLiteral("Odd.vbp")));
    pane_ = fixture_.Vbe().CodePaneOf(component_->GetCodeModule());
    pane_->Show();
  }
  ide::CodeModule& Module() { return *component_->GetCodeModule(); }

  test::ScratchDir scratch_;
  test::ModuleFixture fixture_;
  controls::ScriptedPrompts prompts_;
  QString name_ = QStringLiteral(" ");
  codetools::SecureContext context_;
  ide::Component* component_ = nullptr;
  ide::CodePane* pane_ = nullptr;
};

TEST_F(SecureSelectionTest, EncryptingThenDecryptingGivesBackTheBytes) {
  const QByteArray original = component_->Serialize();
  const QStringList lines = Module().AllLines();
  // From the middle of line 17 to column 1 of line 60: lines 17 to 59.
  pane_->SetSelection(17, 5, 60, 1);
  prompts_.Queue({QStringLiteral("secret"), QStringLiteral("OK"), QStringLiteral("Kim")});
  const codetools::SecureResult encrypted = codetools::SecureSelection(context_, codetools::SecureDirection::Encrypt);
  EXPECT_EQ(encrypted.lines, 43);
  EXPECT_EQ(name_, QStringLiteral("Kim"));
  EXPECT_EQ(Module().CountOfLines(), lines.size() + 2);
  EXPECT_EQ(Module().AllLines()[16], codetools::EncryptionBeginMarker());
  EXPECT_EQ(Module().AllLines()[60], codetools::EncryptionEndMarker());
  for (int i = 17; i < 60; ++i) {
    EXPECT_EQ(codetools::DecryptLine(Module().AllLines()[i], kKeys, vb::Codepage()), lines[i - 1]) << i;
  }
  // A wrong key changes nothing and names who set the key.
  pane_->SetSelection(17, 1, 62, 1);
  prompts_.Queue({QStringLiteral("guess"), QStringLiteral("OK")});
  EXPECT_FALSE(codetools::SecureSelection(context_, codetools::SecureDirection::Decrypt).changed);
  EXPECT_TRUE(prompts_.Record().back().text.endsWith(QStringLiteral("Contact Kim")));
  prompts_.Queue(QStringLiteral("secret"));
  const codetools::SecureResult decrypted = codetools::SecureSelection(context_, codetools::SecureDirection::Decrypt);
  EXPECT_EQ(decrypted.lines, 43);
  EXPECT_EQ(Module().AllLines(), lines);
  EXPECT_EQ(component_->Serialize(), original);
}

TEST_F(SecureSelectionTest, ALineThatCouldNotComeBackRefusesTheWholeRange) {
  Module().ReplaceLine(20, QStringLiteral("    s = \"\u4F60\""));
  const QStringList lines = Module().AllLines();
  pane_->SetSelection(19, 1, 21, 3);
  prompts_.Queue({QStringLiteral("secret"), QStringLiteral("OK"), QStringLiteral("Kim"), QStringLiteral("OK")});
  EXPECT_FALSE(codetools::SecureSelection(context_, codetools::SecureDirection::Encrypt).changed);
  EXPECT_EQ(Module().AllLines(), lines);
  EXPECT_FALSE(fixture_.Project().FindProperty(QStringLiteral("Kelmora"), QStringLiteral("Key")));
}

}  // namespace
