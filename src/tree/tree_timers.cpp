#include "tree/tree_timers.h"

namespace tree {

using core::Option;

namespace {
constexpr int kMinute = 60 * 1000;
}

TreeTimers::TreeTimers(const core::Settings& settings, QObject* parent) : QObject(parent), settings_(settings) {
  refresh_timer_.setSingleShot(true);
  refresh_timer_.setInterval(100);
  backup_timer_.setSingleShot(true);
  connect(&sync_timer_, &QTimer::timeout, this, &TreeTimers::SyncTick);
  connect(&refresh_timer_, &QTimer::timeout, this, &TreeTimers::RefreshTick);
  connect(&backup_timer_, &QTimer::timeout, this, &TreeTimers::BackupTick);
}

void TreeTimers::StartTimers() {
  sync_timer_.setInterval(std::max(1, settings_.sync_interval));
  if (settings_.options[Option::UseIntelliSync] && !sync_paused_) {
    sync_timer_.start();
  } else {
    sync_timer_.stop();
  }
  if (settings_.options[Option::AutoBackupProjectFiles]) {
    if (next_minute_.isForever()) next_minute_ = QDeadlineTimer(kMinute);
    if (!backup_timer_.isActive()) backup_timer_.start(int(std::max<qint64>(0, next_minute_.remainingTime())));
  } else {
    backup_timer_.stop();
    next_minute_ = QDeadlineTimer(QDeadlineTimer::Forever);
  }
}

void TreeTimers::StopTimers() {
  sync_timer_.stop();
  refresh_timer_.stop();
  backup_timer_.stop();
}

void TreeTimers::ProjectRemoved() { refresh_timer_.start(); }

void TreeTimers::SetSyncPaused(bool paused) {
  if (sync_paused_ == paused) return;
  sync_paused_ = paused;
  if (paused) {
    sync_timer_.stop();
  } else {
    StartTimers();
  }
}

void TreeTimers::SyncTick() {
  // The sync may take longer than the interval: no tick comes while it runs. A refresh that was due stays due.
  const bool refresh_due = refresh_timer_.isActive();
  StopTimers();
  if (sync_) sync_();
  StartTimers();
  if (refresh_due) refresh_timer_.start();
}

void TreeTimers::BackupTick() {
  next_minute_ = QDeadlineTimer(kMinute);
  ++backup_minutes_;
  if (backup_minutes_ < settings_.auto_backup) {
    if (settings_.options[Option::AutoBackupProjectFiles]) backup_timer_.start(kMinute);
    return;
  }
  const bool refresh_due = refresh_timer_.isActive();
  StopTimers();
  if (backup_) backup_();
  backup_minutes_ = 0;
  StartTimers();
  if (refresh_due) refresh_timer_.start();
}

void TreeTimers::RefreshTick() {
  refresh_timer_.stop();
  if (refresh_) refresh_();
}

}  // namespace tree
