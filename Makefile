# Two commands do everything: `make run` and `make test`.
BUILD      ?= build
ASAN_BUILD ?= build-asan
TSAN_BUILD ?= build-tsan
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
GENERATOR  := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
EXAMPLE    ?= SEAWATER.IN

PREFIX     ?= /usr/local
DESTDIR    ?=

.PHONY: all deps build run test test-sanitize test-thread bench clean fuzz fuzz-smoke valgrind install uninstall package web

all: build

deps:
	@sh .ci/install-deps

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# Builds the model alone and runs it on a bundled example in a scratch folder
# (it finds the bundled database from its own place), then shows the report.
run: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target zelkor
	@tmp=$$(mktemp -d) && cp examples/$(EXAMPLE) $$tmp/ && \
	  cd $$tmp && echo "$(EXAMPLE)" | $(CURDIR)/$(BUILD)/bin/zelkor; \
	  status=$$?; cat $$tmp/$(basename $(EXAMPLE)).OUT 2>/dev/null; rm -rf $$tmp; exit $$status

# Installs the programs, the database, the documents, the manual pages and
# the C++ library (header, libraries, pkg-config file and CMake package) under
# $(PREFIX), staged under $(DESTDIR) when it is given. The files written are
# listed in $(BUILD)/installed-files.txt for `make uninstall`.
install: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target installed_programs
	DESTDIR='$(DESTDIR)' cmake --install $(BUILD) --prefix '$(PREFIX)'
	awk -v d='$(DESTDIR)' '{ print d $$0 }' $(BUILD)/install_manifest.txt > $(BUILD)/installed-files.txt

# Removes what the last `make install` of this build tree wrote.
uninstall:
	@test -f $(BUILD)/installed-files.txt || { echo "nothing installed from $(BUILD)"; exit 1; }
	tr '\n' '\0' < $(BUILD)/installed-files.txt | xargs -0 rm -f
	@# The package's own folders, deepest first; the shared ones (bin, man1, pkgconfig) stay.
	sed -n 's,/[^/]*$$,,p' $(BUILD)/installed-files.txt | grep -E '/(share/(doc/)?zelkor|include/zelkor|cmake/zelkor)(/|$$)' | sort -ru | \
	  tr '\n' '\0' | xargs -0 -r rmdir --ignore-fail-on-non-empty
	rm -f $(BUILD)/installed-files.txt

# A Debian package of the same files under /usr: $(BUILD)/zelkor_VERSION_ARCH.deb.
package: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target installed_programs
	cd $(BUILD) && cpack -G DEB

# The page where emscripten is installed (asked once the build has run `make
# deps`, which installs it); its browser tests skip without it.
test: build
	@if command -v emcc >/dev/null 2>&1; then $(MAKE) --no-print-directory web; \
	  else echo "emscripten is not installed: the page is not built and its tests skip"; fi
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

$(ASAN_BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(ASAN_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DZELKOR_SANITIZE=ON

test-sanitize: $(ASAN_BUILD)/CMakeCache.txt
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# The tests of the parallel run under ThreadSanitizer: the in-process runs
# and the program itself, built with it.
$(TSAN_BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(TSAN_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELKOR_TSAN=ON

test-thread: $(TSAN_BUILD)/CMakeCache.txt
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target zelkor test_run
	TSAN_OPTIONS="halt_on_error=1 exitcode=66" $(TSAN_BUILD)/bin/test_run --gtest_filter='ParallelRun.*:CommandLineRun.*'

bench: build
	@for b in $(BUILD)/bin/bench_*; do [ -x "$$b" ] && "$$b"; done

# The page, $(WEB_BUILD)/index.html: the library compiled to WebAssembly with
# Debian's emscripten, in a build tree of its own. Its cache is a tree of links
# to the packaged one, so that nothing is built into or written under /usr.
# Node must find the packaged modules the compiler's scripts use.
WEB_BUILD ?= $(BUILD)/web
WEB_ENV   := EM_CACHE=$(abspath $(WEB_BUILD))/em-cache NODE_PATH=/usr/share/nodejs
EM_SYSTEM_CACHE := $(shell em-config CACHE 2>/dev/null || echo /usr/share/emscripten/cache)

$(WEB_BUILD)/em-cache/sysroot_install.stamp: | deps
	mkdir -p $(WEB_BUILD)/em-cache
	cp -rs $(EM_SYSTEM_CACHE)/. $(WEB_BUILD)/em-cache/
	rm -f $(WEB_BUILD)/em-cache/cache.lock

$(WEB_BUILD)/CMakeCache.txt: | $(WEB_BUILD)/em-cache/sysroot_install.stamp
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release

web: $(WEB_BUILD)/CMakeCache.txt
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS) --target web_page

# libFuzzer harnesses of fuzz/, built with clang apart from the gcc build.
# `make fuzz` runs each for FUZZ_SECONDS; `make fuzz-smoke` a few seconds each.
FUZZ_BUILD   ?= build-fuzz-clang
FUZZ_SECONDS ?= 60

$(FUZZ_BUILD)/CMakeCache.txt: | deps
	cmake -S fuzz -B $(FUZZ_BUILD) $(GENERATOR) -DCMAKE_CXX_COMPILER=clang++

fuzz: $(FUZZ_BUILD)/CMakeCache.txt
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	sh fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

fuzz-smoke:
	$(MAKE) fuzz FUZZ_SECONDS=5

# Both programs under valgrind's memcheck on the examples.
valgrind: build
	$(BUILD)/bin/test_robustness --gtest_filter='Memcheck.*'

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD)
