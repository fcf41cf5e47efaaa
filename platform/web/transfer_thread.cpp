/*
 * Runs web transfers on a thread of its own and hands their replies back by number. Callers leave
 * orders under the mutex and wake the thread; Run takes them, drives libcurl without holding the
 * mutex, and publishes each finished reply. The multi handle and the running transfers are touched
 * by that thread alone, except for the wakeup, which libcurl allows from other threads.
 */
#include "platform/web/transfer_thread.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/web/transfer.h"

namespace zephrane {
namespace {

using Clock = std::chrono::steady_clock;

// Only an upper limit: network activity, libcurl's own timers and a wakeup end the sleep sooner.
// While closing, the short sleep lets the deadline be checked often.
constexpr int kIdleSleepMs = 10'000;
constexpr int kClosingSleepMs = 20;

CURLM* NewMultiHandle() {
  [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
  return curl_multi_init();
}

void Perform(CURLM* multi) {
  int count = 0;
  curl_multi_perform(multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi, &count)) Transfer::Deliver(*message);
}

}  // namespace

TransferThread::TransferThread(std::chrono::milliseconds closingTime)
    : closingTime(closingTime), thread([this] { Run(); }) {}

// If Run has not set wake yet, nothing is lost: it reads the deadline under the mutex on its first
// pass. Start relies on the same.
TransferThread::~TransferThread() {
  {
    const std::lock_guard lock(mutex);
    closingDeadline = Clock::now() + closingTime;
    if (wake) wake();
  }
  thread.join();
}

int TransferThread::Start(TransferOrder order) {
  const std::lock_guard lock(mutex);
  orders.emplace(++lastNumber, std::move(order));
  if (wake) wake();
  return lastNumber;
}

std::map<int, WebReply> TransferThread::TakeReplies() {
  const std::lock_guard lock(mutex);
  return std::exchange(replies, {});
}

// The number must belong to a reply that nobody has taken yet, here or through TakeReplies;
// otherwise the wait does not end.
WebReply TransferThread::AwaitReply(int number) {
  std::unique_lock lock(mutex);
  replied.wait(lock, [&] { return replies.contains(number); });
  return std::move(replies.extract(number).mapped());
}

void TransferThread::WaitForAnyReply(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex);
  replied.wait_for(lock, limit, [&] { return !replies.empty(); });
}

void TransferThread::Run() {
  const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi(NewMultiHandle(), curl_multi_cleanup);
  // Declared after the multi handle, so that transfers are destroyed before it. A map also keeps
  // its entries in place, as libcurl holds their addresses.
  std::map<int, Transfer> running;
  const auto isPost = [](const auto& entry) { return entry.second.IsPost(); };

  std::unique_lock lock(mutex);
  wake = [&] { curl_multi_wakeup(multi.get()); };
  // The lock is taken again after every pass, the last included, so wake is also cleared under the
  // mutex.
  for (bool finished = false; !finished; lock.lock()) {
    auto fresh = std::exchange(orders, {});
    const auto deadline = closingDeadline;
    lock.unlock();

    for (auto& [number, order] : fresh) running.try_emplace(number, multi.get(), std::move(order));
    Perform(multi.get());
    for (auto& [number, transfer] : running) {
      if (transfer.IsDone()) Publish(number, transfer.TakeReply());
    }
    std::erase_if(running, [](const auto& entry) { return entry.second.IsDone(); });

    // Closing waits for POSTs alone, and no longer than the deadline; other requests still running
    // are dropped.
    finished = deadline && (Clock::now() >= *deadline || std::ranges::none_of(running, isPost));
    if (!finished)
      curl_multi_poll(multi.get(), nullptr, 0, deadline ? kClosingSleepMs : kIdleSleepMs, nullptr);
  }
  wake = nullptr;
}

void TransferThread::Publish(int number, WebReply reply) {
  const std::lock_guard lock(mutex);
  replies.emplace(number, std::move(reply));
  replied.notify_all();
}

}  // namespace zephrane
