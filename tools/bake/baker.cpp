/*
 * Brings an out folder up to date by running only the jobs whose results are not there yet.
 * Planning turns each step's jobs into tasks, keyed by a digest of the step's code and the job's
 * inputs. Tasks without a valid receipt in the ledger are performed on several threads, from the
 * cache where possible. Then one thread enters all receipts into the shared picture of what is
 * baked, lets the steps gather and check, and writes a new ledger for the next run.
 */
#include "bake/baker.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "bake/job_cache.h"
#include "bake/manifest.h"
#include "base/files.h"
#include "base/md5.h"

namespace tess::bake {

namespace fs = std::filesystem;

namespace {

// The ledger has a receipt for each job done, under the job's key: its notes, and "digest size" for each file.
constexpr const char* kLedgerFile = ".ledger";
constexpr const char* kFinishedKey = "finished";

// The receipt stays empty until the job's files are known to be in the out folder, either from the
// old ledger or after performing it. A failed job therefore leaves none.
struct Task {
    Job job;
    std::string key;
    std::optional<Outputs> receipt;

    std::string sourcePath() const { return job.inputs.empty() ? "" : job.inputs.front()->path; }
};

// "ab12 345" gives the digest "ab12" and the size 345.
Baked::File fileOf(const std::string& receiptLine) {
    const size_t space = receiptLine.find(' ');
    return {receiptLine.substr(0, space), std::stoull(receiptLine.substr(space + 1))};
}

// Each entry of the step's code is the beginning of a path, so "tools/bake/fonts" takes in
// fonts.cpp as well as anything in a folder of that name. The set puts the paths in order, since
// the order of a directory walk is not fixed and would change the digest.
std::string codeDigest(const Step& step, const fs::path& repository) {
    std::set<fs::path> paths;
    for (const std::string& beginning : step.code) {
        const fs::path prefix = repository / beginning;
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator(prefix.parent_path(), absent)) {
            if (entry.is_regular_file() && entry.path().native().starts_with(prefix.native())) paths.insert(entry);
        }
    }
    std::string code = step.name;
    for (const fs::path& path : paths) code += readFile(path).value_or("");
    return md5Hex(code);
}

class Baker {
public:
    // The content is read here, outside attempt, so an unreadable source throws out of bakeContent
    // instead of becoming an error of the report.
    Baker(const std::vector<Step>& steps, const BakeFolders& folders)
        : steps_(steps), folders_(folders), content_(folders.content), cache_(folders.cache) {
        baked_.folder = folders.out;
    }

    BakeReport run() {
        const Outputs ledger = unbundle(readFile(folders_.out / kLedgerFile).value_or("")).value_or(Outputs{});
        plan();
        const std::vector<Task*> due = findDue(ledger);
        // Stopping early takes all three: no job due, no error while planning, and an intact final
        // receipt for exactly this content and code.
        if (due.empty() && report_.errors.empty() && isFinished(ledger)) return report_;

        // Until the new ledger is written, the old one would vouch for files that are being replaced.
        fs::remove(folders_.out / kLedgerFile);
        performAll(due);
        // Entered in the order of planning, after all threads have ended, so the same two jobs are
        // blamed for a shared file however the threads ran.
        for (const Task& task : tasks_) {
            if (task.receipt) enter(*task.receipt, task.sourcePath());
        }
        if (report_.errors.empty()) finish();
        writeLedger();
        if (report_.jobsRun > 0) cache_.prune();
        // Threads add errors in no fixed order. Sorting makes the report repeatable and brings
        // equal messages together, which unique needs.
        std::ranges::sort(report_.errors);
        report_.errors.erase(std::unique(report_.errors.begin(), report_.errors.end()), report_.errors.end());
        return report_;
    }

private:
    void plan() {
        const fs::path repository = (fs::absolute(folders_.content) / "..").lexically_normal();
        std::string everything;
        for (const Step& step : steps_) {
            const std::string version = codeDigest(step, repository);
            // Steps that plan no jobs count too, so a change to code that only gathers or checks
            // still makes the finished receipt invalid.
            everything += version;
            if (!step.plan) continue;
            attempt("", [&] {
                for (Job& job : step.plan(content_)) {
                    std::string identity = version + job.variant;
                    for (const Source* input : job.inputs) identity += '\n' + input->path + input->digest;
                    tasks_.push_back({std::move(job), md5Hex(identity)});
                }
            });
        }
        for (const Source* source : content_.below("")) everything += source->path + source->digest;
        wholeDigest_ = md5Hex(everything);
    }

    // The pointers lead into tasks_, which must not grow from here on.
    std::vector<Task*> findDue(const Outputs& ledger) {
        std::vector<Task*> due;
        for (Task& task : tasks_) {
            task.receipt = validReceipt(ledger, task.key);
            if (!task.receipt) due.push_back(&task);
        }
        return due;
    }

    // Compares presence and size only, without reading the files. For an absent file file_size
    // returns the largest possible number, which no receipt matches.
    std::optional<Outputs> validReceipt(const Outputs& ledger, const std::string& key) const {
        const auto found = ledger.files.find(key);
        auto receipt = found == ledger.files.end() ? std::nullopt : unbundle(found->second);
        if (!receipt) return std::nullopt;
        for (const auto& [path, line] : receipt->files) {
            std::error_code absent;
            if (fs::file_size(folders_.out / path, absent) != fileOf(line).size) return std::nullopt;
        }
        return receipt;
    }

    bool isFinished(const Outputs& ledger) const {
        return validReceipt(ledger, kFinishedKey + wholeDigest_).has_value();
    }

    // Each worker draws the next index from the shared counter until none is left, so a long job
    // holds up only its own thread. The workers are declared after the counter and so are
    // destroyed, and thereby joined, before it; when this returns, all jobs are done.
    void performAll(const std::vector<Task*>& due) {
        std::atomic<size_t> next = 0;
        std::vector<std::jthread> workers(
            std::min<size_t>(due.size(), std::max(1u, std::thread::hardware_concurrency())));
        for (std::jthread& worker : workers) {
            worker = std::jthread([&] {
                for (size_t i = next++; i < due.size(); i = next++)
                    attempt(due[i]->sourcePath(), [&] { perform(*due[i]); });
            });
        }
    }

    // One worker alone touches a given task, so only the counters need the lock.
    void perform(Task& task) {
        std::optional<Outputs> outputs = cache_.find(task.key);
        const bool cached = outputs.has_value();
        if (!cached) {
            task.job.run(outputs.emplace());
            cache_.keep(task.key, *outputs);
        }
        task.receipt = store(std::move(*outputs));
        const std::lock_guard lock(reportMutex_);
        ++(cached ? report_.jobsFromCache : report_.jobsRun);
    }

    // Writes the files and returns their receipt.
    Outputs store(Outputs outputs) const {
        for (auto& [path, bytes] : outputs.files) {
            writeWhole(folders_.out / path, bytes);
            // The bytes give way to the receipt line, so receipts and the ledger stay small.
            bytes = fmt::format("{} {}", md5Hex(bytes), bytes.size());
        }
        return outputs;
    }

    // The first maker of a path stays on record and later ones are reported against it. The path
    // is then contested, which keeps the receipts of all its makers out of the ledger, and those
    // jobs run or come from the cache again next time.
    void enter(const Outputs& receipt, const std::string& maker) {
        for (const auto& [path, line] : receipt.files) {
            if (const auto [other, isNew] = makers_.emplace(path, maker); !isNew) {
                report_.errors.push_back(
                    BakeError(maker, 0, path + " is also made by content/" + other->second).what());
                contested_.insert(path);
            }
            baked_.files[path] = fileOf(line);
        }
        baked_.notes.insert(baked_.notes.end(), receipt.notes.begin(), receipt.notes.end());
    }

    // The order matters. Gathered files are entered before strays are removed, or they would count
    // as strays themselves, and the update files are made once the list of baked files is
    // complete. The final receipt is kept only without errors, so a failed check is repeated by
    // the next run.
    void finish() {
        Outputs gathered;
        for (const Step& step : steps_) {
            if (step.gather) attempt("", [&] { step.gather(content_, baked_, gathered); });
        }
        Outputs receipt = store(std::move(gathered));
        enter(receipt, "");
        removeStrays();
        attempt("", [&] { receipt.files.merge(store(updateFiles(content_, baked_)).files); });

        Problems problems;
        for (const Step& step : steps_) {
            if (step.check) attempt("", [&] { step.check(content_, baked_, problems); });
        }
        for (const BakeError& problem : problems) report_.errors.push_back(problem.what());
        if (report_.errors.empty()) finalReceipt_ = std::move(receipt);
    }

    void removeStrays() {
        // Collected first and removed afterwards, because deleting during the walk could disturb
        // the iterator.
        std::vector<fs::path> strays;
        for (const char* shipped : {"res", "src"}) {
            fs::create_directories(folders_.out / shipped);
            for (const auto& entry : fs::recursive_directory_iterator(folders_.out / shipped)) {
                const std::string path = entry.path().lexically_relative(folders_.out).generic_string();
                if (!entry.is_directory() && !baked_.has(path)) strays.push_back(entry);
            }
        }
        for (const fs::path& stray : strays) report_.filesRemoved += fs::remove(stray);
    }

    // Runs after failures too, so that the jobs that succeeded need not be repeated.
    void writeLedger() const {
        Outputs ledger;
        for (const Task& task : tasks_) {
            // Of a file that two jobs wrote, nobody knows whose it is now.
            const auto isContested = [&](const auto& file) { return contested_.contains(file.first); };
            if (task.receipt && std::ranges::none_of(task.receipt->files, isContested)) {
                ledger.files[task.key] = bundle(*task.receipt);
            }
        }
        if (finalReceipt_) ledger.files[kFinishedKey + wholeDigest_] = bundle(*finalReceipt_);
        writeWhole(folders_.out / kLedgerFile, bundle(ledger));
    }

    // Turns what the work throws into an error of the report, so that one run shows every bad source.
    void attempt(const std::string& blamedSource, const std::function<void()>& work) {
        std::string message;
        try {
            return work();
        } catch (const BakeError& error) {
            message = error.what();
        } catch (const std::exception& error) {
            message = BakeError(blamedSource, 0, error.what()).what();
        }
        const std::lock_guard lock(reportMutex_);
        report_.errors.push_back(std::move(message));
    }

    const std::vector<Step>& steps_;
    const BakeFolders& folders_;
    const Content content_;
    const JobCache cache_;
    std::vector<Task> tasks_;
    std::string wholeDigest_;
    Baked baked_;
    std::map<std::string, std::string> makers_;
    std::set<std::string> contested_;
    std::optional<Outputs> finalReceipt_;
    // Guards report_ while the workers run.
    std::mutex reportMutex_;
    BakeReport report_;
};

}  // namespace

BakeReport bakeContent(const std::vector<Step>& steps, const BakeFolders& folders) {
    return Baker(steps, folders).run();
}

}  // namespace tess::bake
