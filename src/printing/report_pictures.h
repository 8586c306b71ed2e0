#pragma once
/// The pictures of the project report, taken from the main tree's images: a component shows its type's picture and
/// a member the one the tree gives it.

#include "core/settings.h"
#include "platform/controls/image_list.h"
#include "printing/project_report.h"

namespace printing {

/// The images are lent and must outlive the pictures' use.
ReportPictures TreePictures(const controls::ImageList& images, const core::Settings& settings);

}  // namespace printing
