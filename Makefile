# Thin wrapper over CMake: `make run` builds and starts the engine, `make test` builds and runs every test.
JOBS ?= $(shell nproc)
RELEASE := build/release
TRAIN := build/train
SANITIZE := build/sanitize
# Only the parallel tests are built with ThreadSanitizer: it is many times slower.
TSAN := build/tsan

.PHONY: run test bench release sanitize tsan clean

# The release is built with clang and optimized with the profile of a training run (the search and
# perft benchmarks) of an instrumented build. The training runs again only when the instrumented
# build changed; a new profile rebuilds the whole release, since objects optimized with two
# profiles cannot be linked together. The product, the bench and the book builder need no test
# framework: the release holds the tests only when `make test` builds it.
CLANG ?= clang++
PROFDATA ?= llvm-profdata
RELEASE_TESTS ?= OFF
test: RELEASE_TESTS = ON
release:
	cmake -S . -B $(TRAIN) -G Ninja -DCMAKE_CXX_COMPILER=$(CLANG) -DCMAKE_BUILD_TYPE=Release -DDV_PROFILE=generate \
	  -DDV_TESTS=OFF
	cmake --build $(TRAIN) -j $(JOBS) --target dv_bench
	if [ ! -e $(TRAIN)/dv.profdata ] || [ $(TRAIN)/bench/dv_bench -nt $(TRAIN)/dv.profdata ]; then \
	  rm -rf $(TRAIN)/profiles && \
	  $(TRAIN)/bench/dv_bench search perft > $(TRAIN)/training.log && \
	  $(PROFDATA) merge -o $(TRAIN)/dv.profdata $(TRAIN)/profiles && \
	  rm -rf $(RELEASE); \
	fi
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_CXX_COMPILER=$(CLANG) -DCMAKE_BUILD_TYPE=Release -DDV_PROFILE=use \
	  -DDV_PROFILE_DATA=$(CURDIR)/$(TRAIN)/dv.profdata -DDV_TESTS=$(RELEASE_TESTS)
	cmake --build $(RELEASE) -j $(JOBS)

sanitize:
	cmake -S . -B $(SANITIZE) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDV_SANITIZE=ON
	cmake --build $(SANITIZE) -j $(JOBS)

tsan:
	cmake -S . -B $(TSAN) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDV_TSAN=ON
	cmake --build $(TSAN) -j $(JOBS) --target parallel_tests

run: release
	$(RELEASE)/dornvimbo

test: release sanitize tsan
	ctest --test-dir $(RELEASE) --output-on-failure -j $(JOBS)
	ctest --test-dir $(SANITIZE) --output-on-failure -j $(JOBS)
	ctest --test-dir $(TSAN) --output-on-failure -j $(JOBS) -L parallel

bench: release
	$(RELEASE)/bench/dv_bench

clean:
	rm -rf build
