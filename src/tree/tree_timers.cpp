#include "tree/tree_timers.h"

namespace tree {

using core::Option;

TreeTimers::TreeTimers(const core::Settings& settings, QObject* parent) : QObject(parent), settings_(settings) {
  refresh_timer_.setSingleShot(true);
  refresh_timer_.setInterval(100);
  backup_timer_.setInterval(60 * 1000);
  connect(&sync_timer_, &QTimer::timeout, this, &TreeTimers::SyncTick);
  connect(&refresh_timer_, &QTimer::timeout, this, &TreeTimers::RefreshTick);
  connect(&backup_timer_, &QTimer::timeout, this, &TreeTimers::BackupTick);
}

void TreeTimers::StartTimers() {
  sync_timer_.setInterval(std::max(1, settings_.sync_interval));
  if (settings_.options[Option::UseIntelliSync]) {
    sync_timer_.start();
  } else {
    sync_timer_.stop();
  }
  if (settings_.options[Option::AutoBackupProjectFiles]) {
    if (!backup_timer_.isActive()) backup_timer_.start();
  } else {
    backup_timer_.stop();
  }
}

void TreeTimers::StopTimers() {
  sync_timer_.stop();
  refresh_timer_.stop();
  backup_timer_.stop();
}

void TreeTimers::ProjectRemoved() { refresh_timer_.start(); }

void TreeTimers::SyncTick() {
  // The sync may take longer than the interval: no tick comes while it runs. A refresh that was due stays due.
  const bool refresh_due = refresh_timer_.isActive();
  StopTimers();
  if (sync_) sync_();
  StartTimers();
  if (refresh_due) refresh_timer_.start();
}

void TreeTimers::BackupTick() {
  ++backup_minutes_;
  if (backup_minutes_ < settings_.auto_backup) return;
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
