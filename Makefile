# One command each: make play, make build, make test.
BUILD ?= build
ASAN ?= build-asan
JOBS ?= $(shell nproc)

.PHONY: build play test deps deps-pruebas clean

deps:
	@bash scripts/dependencias.sh

deps-pruebas:
	@bash scripts/dependencias.sh --pruebas

# Only the game and its data: what playing needs.
play: deps
	@cmake -S . -B $(BUILD) -DTOBOLINO_DIR_SANITIZADO=$(CURDIR)/$(ASAN)
	@cmake --build $(BUILD) -j $(JOBS) --target tobolino datos
	./$(BUILD)/juego/tobolino

build: deps-pruebas
	@cmake -S . -B $(BUILD) -DTOBOLINO_PRUEBAS=ON -DTOBOLINO_DIR_SANITIZADO=$(CURDIR)/$(ASAN)
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cmake -S . -B $(ASAN) -DTOBOLINO_SANITIZAR=ON -DTOBOLINO_SOLO_PRUEBAS=ON \
	  -DTOBOLINO_DIR_JUEGO=$(CURDIR)/$(BUILD)/juego
	@cmake --build $(ASAN) -j $(JOBS)
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(ASAN)
