// The INI store's rules, numbered, in one place: what every save and every recovery keeps.
// Functions that carry a rule, and the tests that hold the store to it, cite its number
// ("rule 3"). The rest of the store's headers give each call's contract; these are the
// promises those calls add up to.
//
// 1. One transaction. Every section of a list file is written through ini::SaveSection
//    (SaveTransaction.h), in this order: the save lock (rule 6); the recovery of a save that
//    died (rule 7); the section read as the file holds it now; the caller's plan from that
//    read (the merge with what other copies wrote); the write (rules 2 and 3). A failure at
//    any step ends the save and is its Status; nothing is written after a step that failed,
//    and a file that cannot be read is never written over.
//
// 2. Replacement. A file with one link is given its new text through a temporary file beside
//    it, hidden, private to the owner and locked while written; it takes the old file's
//    identity (owner, group, mode, ACL, extended attributes; on Windows its attributes) only
//    once whole and synced, and then takes its place in one step (rename; ReplaceFileW). At
//    every moment the name holds the old text or the new one (FileRewrite.h).
//
// 3. In place, through a journal. A file that cannot be replaced (more links than one, a
//    folder that takes no new file, a swap the system refuses) is overwritten in place: the
//    room it grows by is reserved, and the new bytes, the old bytes they replace and a hash of
//    the untouched prefix go to a journal in a folder of this user's own, synced, before any
//    byte of the file changes (InPlaceJournal.h). That folder is the user's own, else one the
//    system shares, only when private (JournalFolder.h). Without a usable journal folder there
//    is no write in place, and the reason names that folder.
//
// 4. The journal's proof. A recovery applies a journal only when it is whole (its trailer's
//    checksum), its header adds up (offset and lengths give the sizes, within the reader's
//    bounds), the file is the same (device and number, and the birth time where both the
//    journal and the file system know it; on NTFS and ReFS the file index) and the file is a
//    state that write could have left: the prefix's hash unchanged, every byte of the region
//    the old one or the new one, the size between the two (the byte proof). Without birth
//    times the byte proof decides alone. Otherwise the later change stands and the journal is
//    dropped.
//
// 5. The grace for a live swap. On Windows a replacement moves the old list to its backup
//    name before the new one takes the name; a list missing beside a backup is put back only
//    once it has stayed missing for 250 ms under the save lock (SaveLock.cpp), so that
//    no live swap loses its backup. A backup beside a whole list is an old list left by a swap
//    that died after it, and is removed.
//
// 6. The lock. One save at a time per list file: an advisory lock on a byte far beyond any
//    content, so that readers are never held up, waited for up to 5 s and taken again when the
//    file was replaced meanwhile (SaveLock.h). A file made only to carry it goes again
//    when nothing was saved into it. Where the file system has no locks the save goes on
//    unlocked.
//
// 7. Recovery. One call, under the save lock: before the list is read at start-up
//    (ini::RecoverBeforeLoad, lock taken without waiting: a copy saving now is alive) and inside
//    every save (rule 1). It finishes or undoes what a dead save left (rules 4 and 5), and
//    nothing else; its failure is told at start and fails the save.
//
// 8. Cleaning. Only the store's own dead temporaries are removed: an exact ".NAME.<n>.<n>"
//    name beside the list, a regular file with one link, this user's, mode 0600, not locked
//    by a live write, never through a symbolic link, and unchanged for an hour, or, on Windows,
//    open in no process while the save lock is held (it opens sharing nothing but its
//    deletion): dead at once (Temporaries.h).
#pragma once
