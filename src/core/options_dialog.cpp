#include "core/options_dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/connect.h"
#include "core/static_tables.h"
#include "platform/controls/colour_palette.h"
#include "platform/controls/prompts.h"

namespace core {

namespace {

/// The pages whose options change what the tree shows; a change there asks the main window to refresh.
bool ChangesTree(OptionPage page) {
  return page == OptionPage::Tree || page == OptionPage::Members || page == OptionPage::Controls ||
         page == OptionPage::Tasks || page == OptionPage::Behaviour || page == OptionPage::Toolbar;
}

/// The caption as shown: marks gone, an escaped "&&" one character.
QString Plain(const QString& caption) {
  QString text = caption;
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(u'&');
  text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return text;
}

/// The letter a caption already carries as its mnemonic; a null character when none.
QChar MarkedLetter(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] == u'&') {
      if (caption[i + 1] == u'&') {
        ++i;
        continue;
      }
      return caption[i + 1].toLower();
    }
  }
  return {};
}

/// Gives every button and every label with a buddy on the page a mnemonic of its own.
void ApplyMnemonics(QWidget* page, const QSet<QChar>& taken) {
  std::vector<std::function<void(const QString&)>> setters;
  QStringList captions;
  for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
    if (qobject_cast<QPushButton*>(button) && button->text().isEmpty()) continue;
    captions << button->text();
    setters.emplace_back([button](const QString& text) { button->setText(text); });
  }
  for (QLabel* label : page->findChildren<QLabel*>()) {
    if (!label->buddy()) continue;
    captions << label->text();
    setters.emplace_back([label](const QString& text) { label->setText(text); });
  }
  const QStringList marked = AssignMnemonics(captions, taken);
  for (qsizetype i = 0; i < marked.size(); ++i) setters[std::size_t(i)](marked[i]);
}

QSpinBox* SpinBox(int low, int high, int value, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setRange(low, high);
  box->setValue(std::clamp(value, low, high));
  return box;
}

}  // namespace

QStringList AssignMnemonics(const QStringList& captions, QSet<QChar> taken) {
  for (const QString& caption : captions) {
    if (const QChar letter = MarkedLetter(caption); !letter.isNull()) taken.insert(letter);
  }
  QStringList result;
  for (const QString& caption : captions) {
    if (!MarkedLetter(caption).isNull() || caption.isEmpty()) {
      result << caption;
      continue;
    }
    const QString text = Plain(caption);
    qsizetype chosen = -1;
    // Word starts first, then any letter or digit.
    for (int pass = 0; pass < 2 && chosen < 0; ++pass) {
      for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!c.isLetterOrNumber() || taken.contains(c.toLower())) continue;
        const bool word_start = i == 0 || !text[i - 1].isLetterOrNumber();
        if (pass == 0 && !word_start) continue;
        chosen = i;
        break;
      }
    }
    if (chosen < 0) {
      result << caption;
      continue;
    }
    taken.insert(text[chosen].toLower());
    QString marked = caption;
    // The caption has no marks, so positions in the plain text are positions in the caption, "&&" aside.
    qsizetype position = 0;
    for (qsizetype i = 0, plain = 0; i < marked.size(); ++i, ++plain) {
      if (marked[i] == u'&') ++i;  // an escaped "&&" is one character of the plain text
      if (plain == chosen) {
        position = i;
        break;
      }
    }
    marked.insert(position, u'&');
    result << marked;
  }
  return result;
}

OptionsDialog::OptionsDialog(Connect& connect, const OptionsPages& pages, QWidget* parent)
    : QDialog(parent),
      connect_(connect),
      working_(connect.GetSettings()),
      opened_position_(working_.toolbar.position),
      opened_source_safe_(working_.options[Option::EnableSourceSafeAwareness]) {
  setObjectName(QStringLiteral("frmOptions"));
  setWindowTitle(QStringLiteral("Orvane Plexwork+ Options"));

  tabs_ = new QTabWidget(this);
  // Measured below with every tab in sight; the tabs scroll once the dialog is made narrower than that.
  tabs_->setUsesScrollButtons(false);
  tabs_->addTab(MakeGeneralPage(), QStringLiteral("General"));
  tabs_->addTab(MakeOptionPage(OptionPage::Tree), PageCaption(OptionPage::Tree));
  tabs_->addTab(MakeOptionPage(OptionPage::Members), PageCaption(OptionPage::Members));
  tabs_->addTab(MakeOptionPage(OptionPage::Controls), PageCaption(OptionPage::Controls));
  tabs_->addTab(MakeOptionPage(OptionPage::Behaviour), PageCaption(OptionPage::Behaviour));
  tabs_->addTab(MakeOptionPage(OptionPage::Toolbar, MakeToolbarSettings()), PageCaption(OptionPage::Toolbar));
  tabs_->addTab(MakeOptionPage(OptionPage::Code, MakeCodeSettings()), PageCaption(OptionPage::Code));
  tabs_->addTab(MakeOptionPage(OptionPage::Library, MakeLibrarySettings()), PageCaption(OptionPage::Library));
  tabs_->addTab(MakeOptionPage(OptionPage::Tasks, MakeTaskSettings()), PageCaption(OptionPage::Tasks));
  tabs_->addTab(MakePrintingPage(), PageCaption(OptionPage::Printing));
  tabs_->addTab(MakeReportsPage(), QStringLiteral("Reports"));
  for (const OptionsPage& page : pages.All()) {
    QWidget* widget = page.make ? page.make(*this) : nullptr;
    if (!widget) continue;
    // A page titled as one of the dialog's own joins it, below what it shows.
    QBoxLayout* joined = nullptr;
    for (int i = 0; i < tabs_->count() && !joined; ++i) {
      if (tabs_->tabText(i) == page.title) joined = qobject_cast<QBoxLayout*>(tabs_->widget(i)->layout());
    }
    if (joined) {
      joined->insertWidget(std::max(0, joined->count() - 1), widget, 1);
    } else {
      tabs_->addTab(widget, page.title);
    }
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
  apply_ = buttons->button(QDialogButtonBox::Apply);
  apply_->setText(QStringLiteral("&Apply"));
  apply_->setObjectName(QStringLiteral("cmdApply"));
  apply_->setEnabled(false);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  QObject::connect(apply_, &QPushButton::clicked, this, &OptionsDialog::Apply);
  QObject::connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    Apply();
    accept();
  });
  QObject::connect(buttons, &QDialogButtonBox::rejected, this, &OptionsDialog::reject);

  // The letters of the buttons below every page are taken on all of them.
  const QSet<QChar> taken{u'a'};
  for (int i = 0; i < tabs_->count(); ++i) ApplyMnemonics(tabs_->widget(i), taken);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_, 1);
  layout->addWidget(buttons);
  // The dialog opens wide enough for every tab; on a screen too narrow for them (a large scale) the tabs scroll,
  // rather than the last of them being cut off.
  resize(sizeHint());
  tabs_->setUsesScrollButtons(true);
}

void OptionsDialog::MarkChanged() { apply_->setEnabled(true); }

void OptionsDialog::OptionToggled(Option option, bool on) {
  working_.options.Set(option, on);
  for (const OptionInfo& info : OptionTable()) {
    if (info.option == option && ChangesTree(info.page)) connect_.options_refresh_needed = true;
  }
  reset_source_safe = working_.options[Option::EnableSourceSafeAwareness] != opened_source_safe_;
  MarkChanged();
}

QWidget* OptionsDialog::MakeOptionPage(OptionPage page, QWidget* extra) {
  auto* widget = new QWidget;
  auto* grid = new QGridLayout;
  std::vector<const OptionInfo*> infos;
  for (const OptionInfo& info : OptionTable()) {
    if (info.page == page) infos.push_back(&info);
  }
  // Two columns once a page holds more than a handful, filled top to bottom.
  const int rows = infos.size() > 8 ? int(infos.size() + 1) / 2 : int(infos.size());
  for (int i = 0; i < int(infos.size()); ++i) {
    const OptionInfo& info = *infos[std::size_t(i)];
    auto* box = new QCheckBox(QString::fromLatin1(info.caption), widget);
    box->setObjectName(QStringLiteral("chkOptions") + QString::number(Index(info.option)));
    box->setChecked(working_.options[info.option]);
    const Option option = info.option;
    QObject::connect(box, &QCheckBox::toggled, this, [this, option](bool on) { OptionToggled(option, on); });
    option_boxes_[Index(info.option)] = box;
    grid->addWidget(box, i % std::max(rows, 1), i / std::max(rows, 1));
  }
  auto* layout = new QVBoxLayout(widget);
  layout->addLayout(grid);
  if (extra) {
    extra->setParent(widget);
    layout->addWidget(extra);
  }
  layout->addStretch();
  return widget;
}

QWidget* OptionsDialog::MakeGeneralPage() {
  auto* widget = new QWidget;
  auto* form = new QFormLayout;
  const auto text_field = [&](const QString& caption, QString& target, const QString& placeholder) {
    auto* edit = new QLineEdit(target, widget);
    edit->setPlaceholderText(placeholder);
    edit->setMinimumWidth(260);
    QObject::connect(edit, &QLineEdit::textChanged, this, [this, &target](const QString& text) {
      target = text;
      MarkChanged();
    });
    auto* label = new QLabel(caption, widget);
    label->setBuddy(edit);
    form->addRow(label, edit);
    return edit;
  };
  text_field(QStringLiteral("Text editor:"), working_.editor_path, QStringLiteral("the command that opens text files"))
      ->setObjectName(QStringLiteral("txtEditorPath"));
  text_field(QStringLiteral("Support mail address:"), working_.support_mail,
             QStringLiteral("where error reports are sent"))
      ->setObjectName(QStringLiteral("txtSupportMail"));
  text_field(QStringLiteral("Web page:"), working_.web_page, QStringLiteral("the product's web page"))
      ->setObjectName(QStringLiteral("txtWebPage"));

  auto* tips = new QCheckBox(QStringLiteral("Show tips at startup"), widget);
  tips->setObjectName(QStringLiteral("chkShowTips"));
  tips->setChecked(working_.show_tips);
  QObject::connect(tips, &QCheckBox::toggled, this, [this](bool on) {
    working_.show_tips = on;
    MarkChanged();
  });
  auto* layout = new QVBoxLayout(widget);
  layout->addLayout(form);
  layout->addWidget(tips);
  layout->addStretch();
  return widget;
}

QWidget* OptionsDialog::MakeToolbarSettings() {
  auto* group = new QGroupBox(QStringLiteral("Toolbar position"));
  auto* row = new QHBoxLayout(group);
  auto* edges = new QButtonGroup(group);
  const std::pair<const char*, ToolbarEdge> choices[] = {{"Top", ToolbarEdge::Top},
                                                         {"Bottom", ToolbarEdge::Bottom},
                                                         {"Left", ToolbarEdge::Left},
                                                         {"Right", ToolbarEdge::Right}};
  for (const auto& [caption, edge] : choices) {
    auto* button = new QRadioButton(QString::fromLatin1(caption), group);
    button->setObjectName(QStringLiteral("optToolbarPos") + QString::number(int(edge)));
    button->setChecked(working_.toolbar.position == edge);
    edges->addButton(button, int(edge));
    row->addWidget(button);
  }
  row->addStretch();
  QObject::connect(edges, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (!on) return;
    working_.toolbar.position = ToolbarEdge(id);
    toolbar_position_changed = working_.toolbar.position != opened_position_;
    connect_.options_refresh_needed = true;
    MarkChanged();
  });

  auto* box = new QWidget;
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(group);
  auto* ide_button = new QCheckBox(QStringLiteral("Add a button to the IDE's Standard toolbar"), box);
  ide_button->setObjectName(QStringLiteral("chkUseToolbar"));
  ide_button->setChecked(working_.use_toolbar);
  QObject::connect(ide_button, &QCheckBox::toggled, this, [this](bool on) {
    working_.use_toolbar = on;
    MarkChanged();
  });
  layout->addWidget(ide_button);
  return box;
}

QWidget* OptionsDialog::MakeCodeSettings() {
  auto* box = new QWidget;
  auto* layout = new QHBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* numbering = new QGroupBox(QStringLiteral("Numbering and backup"), box);
  auto* numbers = new QFormLayout(numbering);
  const auto spin = [&](QFormLayout* form, QWidget* parent, const QString& caption, int low, int high, int& target,
                        const QString& name, const QString& suffix = {}) {
    QSpinBox* field = SpinBox(low, high, target, parent);
    field->setObjectName(name);
    field->setSuffix(suffix);
    QObject::connect(field, &QSpinBox::valueChanged, this, [this, &target](int value) {
      target = value;
      MarkChanged();
    });
    auto* label = new QLabel(caption, parent);
    label->setBuddy(field);
    form->addRow(label, field);
  };
  spin(numbers, numbering, QStringLiteral("Line number interval:"), 1, 1000, working_.line_num_int,
       QStringLiteral("txtLineNumInt"));
  spin(numbers, numbering, QStringLiteral("Backup every:"), 1, 24 * 60, working_.auto_backup,
       QStringLiteral("txtAutoBackup"), QStringLiteral(" min"));
  auto* tabs = new QCheckBox(QStringLiteral("Indent with tabs"), numbering);
  tabs->setObjectName(QStringLiteral("chkAutoIndentTabs"));
  tabs->setChecked(working_.auto_indent != 0);
  QObject::connect(tabs, &QCheckBox::toggled, this, [this](bool on) {
    working_.auto_indent = on ? 1 : 0;
    MarkChanged();
  });
  numbers->addRow(tabs);

  auto* handler = new QGroupBox(QStringLiteral("Built-in error handler"), box);
  auto* form = new QFormLayout(handler);
  ErrorHandlerTemplate& e = working_.error_handler;
  const auto text = [&](const QString& caption, QString& target, const QString& name) {
    auto* edit = new QLineEdit(target, handler);
    edit->setObjectName(name);
    edit->setCursorPosition(0);
    QObject::connect(edit, &QLineEdit::textChanged, this, [this, &target](const QString& value) {
      target = value;
      MarkChanged();
    });
    auto* label = new QLabel(caption, handler);
    label->setBuddy(edit);
    form->addRow(label, edit);
  };
  text(QStringLiteral("Error label:"), e.text1, QStringLiteral("txtErrText1"));
  text(QStringLiteral("Exit label:"), e.text2, QStringLiteral("txtErrText2"));
  text(QStringLiteral("Message line:"), e.message, QStringLiteral("txtErrMsg"));
  auto* labels = new QComboBox(handler);
  labels->setObjectName(QStringLiteral("cboErrOption"));
  labels->addItems({QStringLiteral("Label alone"), QStringLiteral("Label and procedure name"),
                    QStringLiteral("Procedure name and label")});
  labels->setCurrentIndex(std::clamp(e.option, 0, 2));
  QObject::connect(labels, &QComboBox::currentIndexChanged, this, [this](int index) {
    working_.error_handler.option = index;
    MarkChanged();
  });
  auto* labels_caption = new QLabel(QStringLiteral("Labels:"), handler);
  labels_caption->setBuddy(labels);
  form->addRow(labels_caption, labels);
  spin(form, handler, QStringLiteral("Indent:"), 0, 16, e.indent, QStringLiteral("txtErrIndent"));
  const auto check = [&](const QString& caption, bool& target, const QString& name) {
    auto* field = new QCheckBox(caption, handler);
    field->setObjectName(name);
    field->setChecked(target);
    QObject::connect(field, &QCheckBox::toggled, this, [this, &target](bool on) {
      target = on;
      MarkChanged();
    });
    form->addRow(field);
  };
  check(QStringLiteral("Indent the handler with tabs"), e.use_tab, QStringLiteral("chkErrUseTab"));
  check(QStringLiteral("Write the exit section"), e.exit_flag, QStringLiteral("chkErrExitFlag"));

  layout->addWidget(numbering, 0, Qt::AlignTop);
  layout->addWidget(handler, 1);
  return box;
}

QWidget* OptionsDialog::MakeLibrarySettings() {
  auto* box = new QWidget;
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* file_row = new QHBoxLayout;
  auto* path = new QLineEdit(working_.db_path, box);
  path->setObjectName(QStringLiteral("txtDBPath"));
  path->setPlaceholderText(connect_.DatabasePath());
  path->setMinimumWidth(280);
  QObject::connect(path, &QLineEdit::textChanged, this, [this](const QString& text) {
    working_.db_path = text;
    MarkChanged();
  });
  auto* label = new QLabel(QStringLiteral("Database file:"), box);
  label->setBuddy(path);
  auto* browse = new QPushButton(QStringLiteral("Browse..."), box);
  browse->setObjectName(QStringLiteral("cmdBrowseDB"));
  QObject::connect(browse, &QPushButton::clicked, this, [this, path] {
    const QString chosen = connect_.GetPrompts().OpenFile({QStringLiteral("Database File"),
                                                           QStringLiteral("Databases (*.db)|*.db|All Files (*.*)|*.*"),
                                                           QString(), path->text()});
    if (!chosen.isEmpty()) path->setText(chosen);
  });
  file_row->addWidget(label);
  file_row->addWidget(path, 1);
  file_row->addWidget(browse);
  layout->addLayout(file_row);

  auto* kinds = new QGroupBox(QStringLiteral("Kinds of code read from source files"), box);
  auto* grid = new QGridLayout(kinds);
  for (int i = 0; i < kCodeKindFlagCount; ++i) {
    auto* field = new QCheckBox(QString::fromLatin1(CodeKindTable()[std::size_t(i)].caption), kinds);
    field->setObjectName(QStringLiteral("chkKind") + QString::number(i));
    field->setChecked(working_.code_kind_flags[std::size_t(i)]);
    QObject::connect(field, &QCheckBox::toggled, this, [this, i](bool on) {
      working_.code_kind_flags[std::size_t(i)] = on;
      MarkChanged();
    });
    grid->addWidget(field, i % 4, i / 4);
  }
  layout->addWidget(kinds);
  return box;
}

QWidget* OptionsDialog::MakeTaskSettings() {
  auto* box = new QWidget;
  auto* form = new QFormLayout(box);
  form->setContentsMargins(0, 0, 0, 0);
  auto* name = new QLineEdit(working_.programmers_name.trimmed(), box);
  name->setObjectName(QStringLiteral("txtProgrammersName"));
  QObject::connect(name, &QLineEdit::textChanged, this, [this](const QString& text) {
    // An empty name is stored as one blank, which means nobody in particular.
    working_.programmers_name = text.isEmpty() ? QStringLiteral(" ") : text;
    MarkChanged();
  });
  auto* name_label = new QLabel(QStringLiteral("Programmer's name:"), box);
  name_label->setBuddy(name);
  form->addRow(name_label, name);

  auto* colour = new QPushButton(box);
  colour->setObjectName(QStringLiteral("cmdProgrammersColor"));
  const auto show_colour = [this, colour] {
    const QString name_of = controls::PaletteColourName(working_.programmers_color);
    colour->setText(name_of.isEmpty() ? QStringLiteral("Custom") : name_of);
    QPixmap swatch(16, 16);
    swatch.fill(controls::ColourOfValue(working_.programmers_color));
    colour->setIcon(QIcon(swatch));
  };
  show_colour();
  QObject::connect(colour, &QPushButton::clicked, this, [this, colour, show_colour] {
    controls::ColourPaletteDialog palette(connect_.GetPrompts(), working_.programmers_color, true, this);
    palette.move(colour->mapToGlobal(QPoint(0, colour->height() + 4)));
    if (connect_.GetPrompts().Exec(palette) != QDialog::Accepted || !palette.Picked()) return;
    working_.programmers_color = *palette.Picked();
    show_colour();
    connect_.options_refresh_needed = true;
    MarkChanged();
  });
  auto* colour_label = new QLabel(QStringLiteral("Colour of my tasks:"), box);
  colour_label->setBuddy(colour);
  auto* colour_row = new QHBoxLayout;
  colour_row->addWidget(colour);
  colour_row->addStretch();
  form->addRow(colour_label, colour_row);
  return box;
}

QWidget* OptionsDialog::MakePrintingPage() {
  auto* widget = new QWidget;
  auto* grid = new QGridLayout;
  constexpr int kRows = 10;
  int i = 0;
  for (const PrintOptionInfo& info : PrintOptionTable()) {
    auto* box = new QCheckBox(QString::fromLatin1(info.caption), widget);
    box->setObjectName(QStringLiteral("chkPrinting") + QString::number(Index(info.option)));
    box->setChecked(working_.print_options[info.option]);
    const PrintOption option = info.option;
    QObject::connect(box, &QCheckBox::toggled, this, [this, option](bool on) {
      working_.print_options.Set(option, on);
      MarkChanged();
    });
    print_boxes_[Index(info.option)] = box;
    grid->addWidget(box, i % kRows, i / kRows);
    ++i;
  }
  auto* bottom = new QHBoxLayout;
  auto* preview = new QCheckBox(OptionCaption(Option::PrintPreview), widget);
  preview->setObjectName(QStringLiteral("chkOptions20"));
  preview->setChecked(working_.options[Option::PrintPreview]);
  QObject::connect(preview, &QCheckBox::toggled, this, [this](bool on) { OptionToggled(Option::PrintPreview, on); });
  option_boxes_[Index(Option::PrintPreview)] = preview;
  bottom->addWidget(preview);
  bottom->addStretch();
  const auto size = [&](const QString& caption, int& target, const QString& name) {
    QSpinBox* field = SpinBox(4, 72, target, widget);
    field->setObjectName(name);
    field->setSuffix(QStringLiteral(" pt"));
    QObject::connect(field, &QSpinBox::valueChanged, this, [this, &target](int value) {
      target = value;
      MarkChanged();
    });
    auto* label = new QLabel(caption, widget);
    label->setBuddy(field);
    bottom->addWidget(label);
    bottom->addWidget(field);
  };
  size(QStringLiteral("Report text:"), working_.s_font_size, QStringLiteral("txtSFontSize"));
  size(QStringLiteral("Code:"), working_.c_font_size, QStringLiteral("txtCFontSize"));

  auto* layout = new QVBoxLayout(widget);
  layout->addLayout(grid);
  layout->addLayout(bottom);
  layout->addStretch();
  return widget;
}

QWidget* OptionsDialog::MakeReportsPage() {
  auto* widget = new QWidget;
  auto* group = new QGroupBox(QStringLiteral("What Print Report prints"), widget);
  auto* column = new QVBoxLayout(group);
  auto* depth = new QButtonGroup(group);
  const char* captions[] = {"Report All", "Report Main", "Report Current"};
  for (int i = 0; i < 3; ++i) {
    auto* button = new QRadioButton(QString::fromLatin1(captions[i]), group);
    button->setObjectName(QStringLiteral("optReport") + QString::number(i));
    button->setChecked(working_.report_depth == i);
    depth->addButton(button, i);
    column->addWidget(button);
  }
  QObject::connect(depth, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (!on) return;
    working_.report_depth = id;
    MarkChanged();
  });
  auto* layout = new QVBoxLayout(widget);
  layout->addWidget(group);
  layout->addStretch();
  return widget;
}

void OptionsDialog::reject() {
  connect_.options_refresh_needed = false;
  QDialog::reject();
}

void OptionsDialog::Apply() {
  Settings& live = connect_.GetSettings();
  // The views in use and the database's defaults may have moved while the dialog was open; they are not its own.
  working_.current_view = live.current_view;
  working_.last_view = live.last_view;
  working_.default_handler = live.default_handler;
  working_.default_header = live.default_header;
  working_.default_package = live.default_package;
  working_.favorite_snips = live.favorite_snips;
  working_.recent_snips = live.recent_snips;
  working_.saved_views = live.saved_views;
  working_.confirm_deletes = working_.options[Option::ConfirmLibraryDeletes];
  live = working_;
  connect_.SaveSettings();
  if (connect_.options_refresh_needed) {
    BrowserArgs args;
    args.toolbar_position_changed = toolbar_position_changed;
    args.reset_source_safe = reset_source_safe;
    connect_.CallBrowser(int(BrowserCall::UpdateOptions), args);
    connect_.options_refresh_needed = false;
  }
  apply_->setEnabled(false);
  Q_EMIT Applied();
}

}  // namespace core
