-- Whose turn it is in a sequential set.

-- The approver rows of one document: a leave document by its number, any other by employee and payment period.
CREATE OR REPLACE FUNCTION PY_ApproverRows(docKind text, employee text, pmt integer, document text)
RETURNS TABLE (ApproverNo smallint, GroupNo smallint, Approved smallint) LANGUAGE sql STABLE AS $$
    SELECT ApproverNo, GroupNo, Approved FROM PY_PayrollApproval
    WHERE docKind = PY_ApprovalCodePayroll() AND EmpID = employee AND PmtID = pmt
    UNION ALL
    SELECT ApproverNo, GroupNo, Approved FROM PY_ADPayrollApproval
    WHERE docKind = PY_ApprovalCodeADPayroll() AND EmpID = employee AND PmtID = pmt
    UNION ALL
    SELECT ApproverNo, GroupNo, Approved FROM PY_LoanApproval
    WHERE docKind = PY_ApprovalCodeLoan() AND EmpID = employee AND PmtID = pmt
    UNION ALL
    SELECT ApproverNo, GroupNo, Approved FROM PY_LeaveApproval
    WHERE docKind = PY_ApprovalCodeLeave() AND DocNo = document
$$;

CREATE OR REPLACE FUNCTION PY_AnySetGoesByGroup() RETURNS boolean LANGUAGE sql STABLE AS $$
    SELECT EXISTS (SELECT FROM KVAPPROVALSETDTL WHERE Sequential = 1 AND GroupApproval <> 0)
$$;

-- The one rule of the order: the approver rows that must act before an approver of the document may approve, or take
-- his approval back. In a sequential set by group, a group approves after every earlier one and unapproves after
-- every later one; by approver number, each approves after the one before him and unapproves after the one after him.
-- A set that is not sequential, or no set, awaits no one. The server merges it into the statement that asks, so that a
-- list asks it of each of its rows in one statement.
CREATE OR REPLACE FUNCTION PY_TurnAwaits(docKind text, employee text, pmt integer, document text, ownNo integer,
                                         ownGroup integer, approving boolean)
RETURNS TABLE (ApproverNo smallint, ByGroup boolean) LANGUAGE sql STABLE AS $$
    SELECT other.ApproverNo, rules.GroupApproval <> 0
    FROM PY_ApprovalRules(employee, docKind) rules, PY_ApproverRows(docKind, employee, pmt, document) other
    WHERE rules.Sequential = 1
      AND CASE WHEN approving
               THEN other.Approved = 0 AND CASE WHEN rules.GroupApproval <> 0 THEN other.GroupNo < ownGroup
                                                ELSE other.ApproverNo = ownNo - 1 END
               ELSE other.Approved = 1 AND CASE WHEN rules.GroupApproval <> 0 THEN other.GroupNo > ownGroup
                                                ELSE other.ApproverNo = ownNo + 1 END END
$$;

-- Why an approver may not approve, or take his approval back, now: the refusal, or NULL when it is his turn. Where the
-- set goes by group, the first group may be let through whatever the order says. A leave document's employee is read
-- from the document.
CREATE OR REPLACE FUNCTION PY_TurnRefusal(docKind text, employee text, pmt integer, document text, ownNo integer,
                                          ownGroup integer, approving boolean, firstGroupPasses boolean)
RETURNS text LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF employee IS NULL THEN
        SELECT EmpID INTO employee FROM PY_Leave WHERE DocNo = document;
    END IF;
    RETURN (SELECT CASE WHEN ByGroup AND approving THEN 'Access denied !|Another group must approve first.'
                        WHEN ByGroup THEN 'Access denied !|Another group must unapprove first.'
                        WHEN approving THEN 'Access denied !|Another user must approve first.'
                        ELSE 'Access denied !|Another user must unapprove first.' END
            FROM PY_TurnAwaits(docKind, employee, pmt, document, ownNo, ownGroup, approving)
            WHERE NOT (ByGroup AND approving AND firstGroupPasses AND ownGroup = 1)
            LIMIT 1);
END $$;

-- The same for a single press, whose window tells an error in reading the rules of the document's set from one in the
-- order: the step is named. Approve All asks PY_TurnRefusal itself, of each of its rows, and so is spared the cost of
-- catching an error in each.
CREATE OR REPLACE FUNCTION PY_TurnRefusalNamingStep(docKind text, employee text, pmt integer, document text,
                                                    ownNo integer, ownGroup integer, approving boolean,
                                                    firstGroupPasses boolean) RETURNS text LANGUAGE plpgsql STABLE AS $$
DECLARE
    state text;
    message text;
    detail text;
    failedTable text;
    step text := PY_ApprovalStepOrder();
BEGIN
    RETURN PY_TurnRefusal(docKind, employee, pmt, document, ownNo, ownGroup, approving, firstGroupPasses);
EXCEPTION WHEN OTHERS THEN
    GET STACKED DIAGNOSTICS state = RETURNED_SQLSTATE, message = MESSAGE_TEXT, detail = PG_EXCEPTION_DETAIL,
                            failedTable = TABLE_NAME;
    -- The rules are read on their own only once the question has failed.
    BEGIN
        IF employee IS NULL THEN
            SELECT EmpID INTO employee FROM PY_Leave WHERE DocNo = document;
        END IF;
        PERFORM FROM PY_ApprovalRules(employee, docKind);
    EXCEPTION WHEN OTHERS THEN
        step := PY_ApprovalStepSet();
    END;
    PERFORM PY_FailInStep(step, state, message, detail, failedTable);
END $$;

-- The same, where only a set by group can refuse.
CREATE OR REPLACE FUNCTION PY_IsGroupsTurn(docKind text, employee text, pmt integer, document text, ownGroup integer,
                                           approving boolean) RETURNS boolean LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN NOT EXISTS (
        SELECT FROM PY_TurnAwaits(docKind, employee, pmt, document, NULL, ownGroup, approving) WHERE ByGroup);
END $$;

CREATE OR REPLACE FUNCTION KV_AllowedToApprove(employee text, pmt integer, docKind text, ownNo integer,
                                               ownGroup integer) RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT PY_IsGroupsTurn(docKind, employee, pmt, NULL, ownGroup, true)::integer
$$;

CREATE OR REPLACE FUNCTION KV_AllowedToUnapprove(employee text, pmt integer, docKind text, ownGroup integer)
RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT PY_IsGroupsTurn(docKind, employee, pmt, NULL, ownGroup, false)::integer
$$;

CREATE OR REPLACE FUNCTION PY_KV_AllowedToApprove(document text, docKind text, ownNo integer, ownGroup integer)
RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT PY_IsGroupsTurn(docKind, (SELECT EmpID FROM PY_Leave WHERE DocNo = document), NULL, document, ownGroup,
                           true)::integer
$$;

CREATE OR REPLACE FUNCTION PY_KV_AllowedToUnapprove(document text, docKind text, ownGroup integer)
RETURNS integer LANGUAGE sql STABLE AS $$
    SELECT PY_IsGroupsTurn(docKind, (SELECT EmpID FROM PY_Leave WHERE DocNo = document), NULL, document, ownGroup,
                           false)::integer
$$;
