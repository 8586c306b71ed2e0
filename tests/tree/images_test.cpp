// The node images: all 147 are there with their names, and the kinds and scopes that the tree shows look different.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QSet>

#include "platform/controls/image_list.h"
#include "tree/node_images.h"

namespace tree_test {
namespace {

using tree::Image;

QImage Picture(const controls::ImageList& images, Image image) {
  return images.Pixmap(int(image), 2.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

int OpaquePixels(const QImage& picture) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) count += qAlpha(picture.pixel(x, y)) > 32 ? 1 : 0;
  }
  return count;
}

TEST(NodeImages, AllAreLoadedWithTheirKeys) {
  controls::ImageList images;
  tree::FillImageList(images);
  ASSERT_EQ(images.Count(), tree::kImageCount);
  QSet<QString> keys;
  for (int i = 1; i <= tree::kImageCount; ++i) {
    const QString key = tree::ImageKey(i);
    EXPECT_FALSE(key.isEmpty()) << i;
    keys.insert(key);
    const QImage picture = Picture(images, Image(i));
    EXPECT_GT(OpaquePixels(picture), picture.width() * picture.height() / 20) << "image " << i << " is blank";
  }
  EXPECT_EQ(keys.size(), tree::kImageCount) << "keys name one image each";
  const std::pair<Image, const char*> named[] = {
      {Image::Project, "Project"},       {Image::PublicMethod, "Public Method"}, {Image::Class, "Class"},
      {Image::Event, "Event"},           {Image::Property, "Property"},          {Image::ClosedFolder, "ClosedFolder"},
      {Image::OpenFolder, "OpenFolder"}, {Image::WithEvent, "WithEvent"},        {Image::HelpString, "HelpString"},
      {Image::Globals, "Globals"},
  };
  for (const auto& [image, key] : named) EXPECT_EQ(tree::ImageKey(int(image)), key);
  EXPECT_TRUE(tree::ImageKey(0).isEmpty());
  EXPECT_TRUE(tree::ImageKey(148).isEmpty());
}

TEST(NodeImages, KindsAndScopesLookDifferent) {
  controls::ImageList images;
  tree::FillImageList(images);
  const Image kinds[] = {
      Image::PublicMethod,    Image::PrivateMethod,
      Image::FriendMethod,    Image::PublicFunction,
      Image::PrivateFunction, Image::FriendFunction,
      Image::Property,        Image::PrivateProperty,
      Image::FriendProperty,  Image::PublicVariable,
      Image::PrivateVariable, Image::PublicArray,
      Image::PrivateArray,    Image::PublicConstant,
      Image::PrivateConstant, Image::Event,
      Image::WithEvent,       Image::Enum,
      Image::Structure,       Image::PrivateType,
      Image::PrivateEnum,     Image::MenuCommand,
      Image::PublicDeclare,   Image::PrivateDeclare,
      Image::DeclareFunction, Image::Form,
      Image::MdiForm,         Image::Class,
      Image::Module,          Image::UserControl,
      Image::PropertyPage,    Image::UserDocument,
      Image::Designer,        Image::RelatedDocument,
      Image::ResourceFile,    Image::ClosedFolder,
      Image::OpenFolder,      Image::Project,
      Image::Reference,       Image::BrokenReference,
      Image::Control,         Image::Menu,
      Image::CodePane,
  };
  for (std::size_t i = 0; i < std::size(kinds); ++i) {
    for (std::size_t j = i + 1; j < std::size(kinds); ++j) {
      EXPECT_NE(Picture(images, kinds[i]), Picture(images, kinds[j]))
          << tree::ImageKey(int(kinds[i])).toStdString() << " looks like "
          << tree::ImageKey(int(kinds[j])).toStdString();
    }
  }
}

}  // namespace
}  // namespace tree_test
