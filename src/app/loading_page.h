#pragma once

#include "engine/mvc/mediator.h"
#include "engine/scene/node.h"
#include "foundation/namespaces.h"

namespace Vostrel::Scripts {

// Sets the start-up going and covers the screen until it is done.
class LoadingPage final : public Component {
 public:
  Handle<Node> canvas;

  // The progress never goes down, and is complete at 1.
  void UpdateProgressValue(float progress);

 private:
  void OnCreate() override { WantUpdate(); }
  void OnStart() override;
  void OnUpdate() override;
  void Finish();

  float mFinalProgressVal = 0;
  bool mProgressCompleted = false;
};

// Sums the reports of progress for the loading page.
class LoadingPageMediator final : public Mediator {
 public:
  static constexpr std::string_view NAME = "LoadingPageMediator";

  explicit LoadingPageMediator(LoadingPage& page) : Mediator(NAME), mPage(page) {}

  std::vector<std::string_view> ListNotificationInterests() const override;
  void HandleNotification(const Notification& notification) override;

 private:
  Handle<LoadingPage> mPage;
  float mCurProgressVal = 0;
};

}  // namespace Vostrel::Scripts
