// What the page does as the save is stored: says on the page when the browser refuses the coins, and asks it to keep
// them through its housekeeping once the player has played.
(() => {
  const unsaved = document.getElementById('unsaved');
  let firstLine = null;
  let persistAsked = false;
  Module.onSaveStored = (line, stored) => {
    // Shown while the stores fail; the game tries again at its next change, and a store that works hides it.
    unsaved.hidden = stored;
    if (!stored) return;
    // The first store is the coins the page loaded; a different line means a turn has been played. A browser may
    // clear a site's storage after weeks unused unless asked to keep it (some grant it only to installed pages).
    if (firstLine === null) firstLine = line;
    else if (line !== firstLine && !persistAsked) {
      persistAsked = true;
      if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
    }
  };
})();
